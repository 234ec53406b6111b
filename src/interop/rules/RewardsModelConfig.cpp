/*
 * Picks what a day's claim gives from the counts of earlier claims, applies rewards to the model,
 * and fits the stored claim counts to the rules' cycle. GetRewards hands out spans into these
 * rules, so they must outlive the result.
 */
#include "interop/rules/RewardsModelConfig.h"

#include "interop/rules/ModelEquatable.h"

namespace Ostrevan {

bool RewardPack::ModelEquals(const RewardPack& other) const {
    return ListModelEquals(regularRewardIds, other.regularRewardIds) &&
           ListModelEquals(oneShotRewardIds, other.oneShotRewardIds);
}

DayRewards RewardDayConfig::GetRewards(const RewardClaimInfo& claimInfo) const {
    if (rewardPacks.empty()) return {};

    // With two packs, one-shot counts 0 and 1 pick a pack and 2 picks none.
    const bool isOneShot = IsIndexOf(claimInfo.oneShotRewardsClaimed, rewardPacks);
    if (isOneShot) {
        const std::vector<Reward>& oneShot = rewardPacks[claimInfo.oneShotRewardsClaimed].oneShotRewardIds;
        if (!oneShot.empty()) return {.rewards = oneShot, .isOneShot = true};
    }
    const int pack = IsIndexOf(claimInfo.regularRewardsClaimed, rewardPacks) ? claimInfo.regularRewardsClaimed : 0;
    // A pack without one-shot rewards gives regular ones instead, and the claim counts as both
    // kinds.
    return {.rewards = rewardPacks[pack].regularRewardIds, .isRegular = true, .isOneShot = isOneShot};
}

bool RewardDayConfig::ModelEquals(const RewardDayConfig& other) const {
    return ListModelEquals(rewardPacks, other.rewardPacks);
}

DayRewards RewardsModelConfig::GetDailyRewardIds(const GameModel& gameModel, int dayIndex) const {
    return At(rewardDays, dayIndex).GetRewards(gameModel.DailyRewardsGameModel.GetRewardDayClaimInfo(dayIndex));
}

void RewardsModelConfig::ExecuteRewards(GameModel& gameModel, std::span<const Reward> rewards) {
    for (const Reward& reward : rewards) Require(reward.rewardEvent).TryExecute(gameModel);
}

bool RewardsModelConfig::ModelEquals(const RewardsModelConfig& other) const {
    return ListModelEquals(rewardDays, other.rewardDays);
}

void RewardsModelConfig::UpdateModel(GameModel&, DailyRewardsGameModel& rewards) const {
    int& currentDay = rewards.DailyReward.CurrentRewardDayIndex;
    if (currentDay >= CountOf(rewardDays)) currentDay = 0;
    // Days that remain keep their claim counts, and added days start with default ones.
    rewards.RewardDaysClaimInfo.resize(rewardDays.size());
}

}  // namespace Ostrevan
