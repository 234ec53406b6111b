/*
 * Spreads the days of the calendar over lines and pages. One `dayIndex` is passed by reference
 * from page to line, and each block that is placed moves it on, so the next line or page continues
 * where the last one stopped.
 */
#include "game/legacy_ui/menu/rewards/RewardPanelHelper.h"

namespace GameUI {

void RewardBlockLineHelper::ShowRewards(std::span<const RewardList> days, int& dayIndex) {
    rewardAllocator.SetupLenght(0);
    largeRewardAllocator.SetupLenght(0);
    for (; dayIndex < CountOf(days); ++dayIndex) {
        BlockAllocator* blocks = AllocatorFor(days[dayIndex]);
        // The day stays uncounted, so the next line tries it again.
        if (!blocks) break;
        blocks->Allocate().Show(days[dayIndex], dayIndex);
    }
    GetSceneObject().SetActive(true);
}

void RewardBlockLineHelper::ClaimAll() const {
    for (const BlockAllocator* blocks : {&rewardAllocator, &largeRewardAllocator}) {
        for (int i = 0; i < blocks->Length(); ++i) (*blocks)[i].Claim();
    }
}

// With a threshold of 3, a day of 2 rewards takes a small block; a following day of 3 gets null,
// as the line already holds a small one.
RewardBlockLineHelper::BlockAllocator* RewardBlockLineHelper::AllocatorFor(RewardList rewards) {
    const int smallCount = rewardAllocator.Length();
    const int largeCount = largeRewardAllocator.Length();
    if (CountOf(rewards) < rewardsCountLargeThreshold) {
        return smallCount < maxRewardBlocksCount && largeCount == 0 ? &rewardAllocator : nullptr;
    }
    return largeCount < maxLargeRewardBlocksCount && smallCount == 0 ? &largeRewardAllocator : nullptr;
}

void RewardPanelHelper::Show(std::span<const RewardList> days, int& dayIndex) {
    rewardBlockLineAllocator.SetupLenght(0);
    // A line that took no day still counts towards the limit, which ends the loop even when a day
    // fits nowhere.
    while (rewardBlockLineAllocator.Length() < maxBlockLinesCount && dayIndex < CountOf(days)) {
        rewardBlockLineAllocator.Allocate().ShowRewards(days, dayIndex);
    }
    GetSceneObject().SetActive(true);
}

void RewardPanelHelper::ClaimAll() const {
    for (int i = 0; i < rewardBlockLineAllocator.Length(); ++i) rewardBlockLineAllocator[i].ClaimAll();
}

}  // namespace GameUI
