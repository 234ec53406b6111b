#pragma once

#include "game/config/meta/ConfigList.h"
#include "game/config/meta/SpellMetaUpgradeLineConfig.h"
#include "interop/rules/SpellsModelConfig.h"

namespace GameMeta {

struct SpellContainer : LineContainer<SpellMetaUpgradeLineConfig> {
    [[nodiscard]] Ostrevan::SpellValueConfig CreateSpellValueConfig() const {
        return {{CreateProgressValueConfig(), config->CreateLevelUpConfigs()}};
    }

    REFLECT(SpellContainer, (LineContainer))
};

struct SpellMetaSettingsConfig final : Engine::Asset {
    /// A developer's switch that the game does not read.
    bool purchaseAll = false;
    /// In the order of the built-in rules.
    std::vector<SpellContainer> spells;
    ConfigList<SpellMetaUpgradeLineConfig> spellList;

    /// Throws at an unknown id.
    void SetupIndexes(const Ostrevan::SpellsModelConfig& config) const {
        int index = 0;
        for (const auto& spell : config.progressLine.progressValueConfigs) {
            spellList.Get(spell.gameConfigId).spellIndex = index++;
        }
    }

    REFLECT(SpellMetaSettingsConfig, (Engine::Asset), purchaseAll, spells, spellList)
};

}  // namespace GameMeta
