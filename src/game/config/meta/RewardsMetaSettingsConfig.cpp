/*
 * Converts an authored day of rewards into the rules' form, pack by pack.
 */
#include "game/config/meta/RewardsMetaSettingsConfig.h"

namespace GameMeta {

Ostrevan::RewardDayConfig RewardDayContainer::CreateRewardDayConfig() const {
    Ostrevan::RewardDayConfig day;
    for (const RewardPackContainer& container : rewardPacks) {
        // The reference stays valid because no pack is added until this one is filled.
        Ostrevan::RewardPack& pack = day.rewardPacks.emplace_back();
        for (const RewardContainer& reward : container.rewards) {
            (reward.isOneShot ? pack.oneShotRewardIds : pack.regularRewardIds).push_back(reward.CreateReward());
        }
    }
    return day;
}

}  // namespace GameMeta
