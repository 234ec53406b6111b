#pragma once

#include "game/legacy_ui/menu/rewards/RewardBlockHelper.h"

namespace GameUI {

/// A line of the reward calendar, with blocks of one size.
class RewardBlockLineHelper final : public Engine::Component {
public:
    using BlockAllocator = Generic::ContentAllocator<Engine::RectTransform, RewardBlockHelper>;

    int maxRewardBlocksCount = 0;
    BlockAllocator rewardAllocator;
    /// A day with this many rewards or more gets a large block.
    int rewardsCountLargeThreshold = 0;
    int maxLargeRewardBlocksCount = 0;
    BlockAllocator largeRewardAllocator;

    /// Takes as many days as fit, from `dayIndex` on, and moves that past them.
    void ShowRewards(std::span<const RewardList> days, int& dayIndex);
    void ClaimAll() const;

private:
    /// Null when the line has no room for such a day.
    [[nodiscard]] BlockAllocator* AllocatorFor(RewardList rewards);

    REFLECT(RewardBlockLineHelper, (Engine::Component), maxRewardBlocksCount, rewardAllocator,
            rewardsCountLargeThreshold, maxLargeRewardBlocksCount, largeRewardAllocator)
};

/// A page of the reward calendar.
class RewardPanelHelper final : public Engine::Component {
public:
    int maxBlockLinesCount = 0;
    Generic::ContentAllocator<Engine::RectTransform, RewardBlockLineHelper> rewardBlockLineAllocator;

    /// Takes as many days as fit, from `dayIndex` on, and moves that past them.
    void Show(std::span<const RewardList> days, int& dayIndex);
    void ClaimAll() const;

    REFLECT(RewardPanelHelper, (Engine::Component), maxBlockLinesCount, rewardBlockLineAllocator)
};

}  // namespace GameUI
