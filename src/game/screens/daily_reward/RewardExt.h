#pragma once

#include "corvantis/services/ServiceLocator.h"
#include "game/config/meta/RewardsMetaSettingsConfig.h"

/// The looks of rewards, from the registered settings.
namespace GameUI::RewardExt {

/// Null when the settings lack its type.
[[nodiscard]] inline const GameMeta::RewardConfig* GetEntry(const Ostrevan::Reward& reward) {
    const auto& settings = Corvantis::ServiceLocator<const GameMeta::RewardsMetaSettingsConfig>::Require();
    return settings.rewardTypeList.Find(reward.rewardTypeId);
}

[[nodiscard]] inline const GameMeta::RarityView& GetEntry(GameMeta::RewardRarity rarity) {
    const auto& settings = Corvantis::ServiceLocator<const GameMeta::RewardsMetaSettingsConfig>::Require();
    return settings.rarityViews[rarity].value;
}

}  // namespace GameUI::RewardExt
