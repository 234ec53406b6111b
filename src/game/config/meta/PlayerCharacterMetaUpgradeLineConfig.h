#pragma once

#include "game/config/meta/LevelUpUpgradeLineConfig.h"
#include "game/config/meta/PlayerCharacterConfig.h"
#include "interop/rules/CharactersModelConfig.h"

namespace GameMeta {

using PlayerCharacterUpgrade = LevelUpUpgrade<GameLogic::PlayerCharacterStatType, PlayerCharacterConfig>;

struct PlayerCharacterMetaUpgradeLineConfig final : LevelUpUpgradeLineConfig<PlayerCharacterUpgrade> {
    /// Its place in the rules in force, written by `GameMetaSettingsConfig::SetupIndexes`.
    mutable int characterIndex = Ostrevan::NO_INDEX;

    /// Needs the indexes of the spells.
    [[nodiscard]] std::vector<Ostrevan::CharacterLevelUpConfig> CreateCharacterLevelUpConfigs() const;

    REFLECT(PlayerCharacterMetaUpgradeLineConfig, (LevelUpUpgradeLineConfig))
};

}  // namespace GameMeta
