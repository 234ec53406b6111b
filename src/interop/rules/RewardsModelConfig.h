#pragma once

#include <span>
#include <vector>

#include "interop/rules/Reward.h"
#include "interop/rules/SubModelConfig.h"

namespace Ostrevan {

struct RewardPack {
    std::vector<Reward> regularRewardIds;
    /// Given once, before any regular rewards.
    std::vector<Reward> oneShotRewardIds;

    [[nodiscard]] bool ModelEquals(const RewardPack& other) const;

    REFLECT(RewardPack, (), regularRewardIds, oneShotRewardIds)
};

/// What the next claim of a day gives, and which kinds of claim it counts as. The rules own the rewards.
struct DayRewards {
    std::span<const Reward> rewards;
    bool isRegular = false;
    bool isOneShot = false;
};

struct RewardDayConfig {
    std::vector<RewardPack> rewardPacks;

    /// Each pack's one-shot rewards once, in order; then the regular ones, pack by pack and round again.
    [[nodiscard]] DayRewards GetRewards(const RewardClaimInfo& claimInfo) const;

    [[nodiscard]] bool ModelEquals(const RewardDayConfig& other) const;

    REFLECT(RewardDayConfig, (), rewardPacks)
};

class RewardsModelConfig final : public NamedSubModelConfig<RewardsModelConfig, DailyRewardsGameModel> {
public:
    /// The cycle.
    std::vector<RewardDayConfig> rewardDays;

    [[nodiscard]] DayRewards GetDailyRewardIds(const GameModel& gameModel, int dayIndex) const;
    /// Applies each reward that the model accepts, and skips the others.
    static void ExecuteRewards(GameModel& gameModel, std::span<const Reward> rewards);

    [[nodiscard]] bool ModelEquals(const RewardsModelConfig& other) const;

private:
    void UpdateModel(GameModel& model, DailyRewardsGameModel& rewards) const override;

    REFLECT(RewardsModelConfig, (SubModelConfig), rewardDays)
};

}  // namespace Ostrevan
