#pragma once

#include "engine/scene/Asset.h"

namespace GameLogic {

struct SpellUpgradeGenerationConfig;
struct SquadUpgradeGenerationConfig;

/// The numbers of the level-up flow, and the rows that it draws from. Of a shop's, only the first two numbers count.
struct UpgradeSettingsConfig final : Engine::Asset {
    struct SpellProperty {
        /// A spell is offered properties at the core levels that are multiples of this.
        int upgradeInterval = 0;
        /// The most that one spell can get.
        int maxUpgradesCount = 0;
        int maxUpgradesForSelection = 0;

        REFLECT(SpellProperty, (), upgradeInterval, maxUpgradesCount, maxUpgradesForSelection)
    };

    int maxUpgradesForSelection = 0;
    /// New spells are offered when the number of upgrades taken in this level step is a multiple of this.
    int spellLearningUpgradeCountInterval = 2;
    SpellProperty spellProperty;
    const SpellUpgradeGenerationConfig* spellLearnGenerationConfig = nullptr;
    const SpellUpgradeGenerationConfig* spellUpgradeGenerationConfig = nullptr;
    const SquadUpgradeGenerationConfig* squadUpgradeGenerationConfig = nullptr;

    REFLECT(UpgradeSettingsConfig, (Engine::Asset), maxUpgradesForSelection, spellLearningUpgradeCountInterval,
            spellProperty, spellLearnGenerationConfig, spellUpgradeGenerationConfig, squadUpgradeGenerationConfig)
};

}  // namespace GameLogic
