#pragma once

#include "game/battle/tags/TagsConfigData.h"
#include "game/config/common/SpellAsset.h"
#include "game/config/meta/LevelUpUpgradeLineConfig.h"
#include "generic/conditions/BaseCondition.h"
#include "infrastructure/localization/LocalizationId.h"

namespace GameMeta {

struct SpellMetaUpgrade final : LevelUpUpgrade<GameLogic::SpellStatType, GameLogic::SpellAsset> {
    /// How far level-ups can take the spell within one battle.
    int maxCoreLevel = 3;

    [[nodiscard]] bool ShowExperienceToNextLevel() const override { return false; }

    REFLECT(SpellMetaUpgrade, (LevelUpUpgrade), maxCoreLevel)
};

/// A twist that a spell can be given once in a battle, on top of its level-ups.
struct SpellPropertyConfig {
    int unlockOnMetaLevel = 0;
    /// Tested on the world's tags. None means always.
    Generic::Condition unlockCondition;
    float weight = 0;
    GameLogic::StatGroupDataList<GameLogic::SpellStatType> statsChanges;
    /// Applied to the world's tags.
    GameLogic::TagsConfigData tagsChange;
    Infrastructure::LocalizationId localizationId;
    const Engine::Sprite* icon = nullptr;

    REFLECT(SpellPropertyConfig, (), unlockOnMetaLevel, unlockCondition, weight, statsChanges, tagsChange,
            localizationId, icon)
};

struct SpellMetaUpgradeLineConfig final : LevelUpUpgradeLineConfig<SpellMetaUpgrade> {
    /// Its place in the rules in force, written by `GameMetaSettingsConfig::SetupIndexes`.
    mutable int spellIndex = Ostrevan::NO_INDEX;
    std::vector<SpellPropertyConfig> spellPropertyConfigs;

    REFLECT(SpellMetaUpgradeLineConfig, (LevelUpUpgradeLineConfig), spellPropertyConfigs)
};

}  // namespace GameMeta
