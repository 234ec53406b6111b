#pragma once

#include "game/config/meta/ConfigList.h"
#include "game/config/meta/PlayerCharacterMetaUpgradeLineConfig.h"

namespace GameMeta {

struct CharacterContainer : LineContainer<PlayerCharacterMetaUpgradeLineConfig> {
    /// Max amount of spells, attached to this character: the size of its deck.
    int maxSpells = 0;

    [[nodiscard]] Ostrevan::CharacterValueConfig CreateCharacterValueConfig() const {
        return {{CreateProgressValueConfig(), config->CreateCharacterLevelUpConfigs()}, maxSpells};
    }

    REFLECT(CharacterContainer, (LineContainer), maxSpells)
};

struct PlayerCharactersMetaSettingsConfig final : Engine::Asset {
    /// A developer's switch that the game does not read.
    bool purchaseAll = false;
    /// The default squad, with null for an empty slot.
    std::vector<const PlayerCharacterMetaUpgradeLineConfig*> selectionSlots;
    /// In the order of the built-in rules.
    std::vector<CharacterContainer> characters;
    ConfigList<PlayerCharacterMetaUpgradeLineConfig> characterList;

    /// Throws at an unknown id.
    void SetupIndexes(const Ostrevan::CharactersModelConfig& config) const {
        int index = 0;
        for (const auto& character : config.progressLine.progressValueConfigs) {
            characterList.Get(character.gameConfigId).characterIndex = index++;
        }
    }

    REFLECT(PlayerCharactersMetaSettingsConfig, (Engine::Asset), purchaseAll, selectionSlots, characters, characterList)
};

}  // namespace GameMeta
