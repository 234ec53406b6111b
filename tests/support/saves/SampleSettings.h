#pragma once

#include <deque>

#include "game/config/meta/GameMetaSettingsConfig.h"
#include "game/config/meta/PlayerCharactersMetaSettingsConfig.h"
#include "game/config/meta/ResourcesMetaSettingsConfig.h"
#include "game/config/meta/SpellMetaSettingsConfig.h"
#include "support/rules/SampleRules.h"

/// Registers bare settings with an asset for every id of `SampleRules`, which are its built-in rules.
struct SampleSettings {
    SampleSettings();
    SampleSettings(const SampleSettings&) = delete;

    GameMeta::GameMetaSettingsConfig root;
    GameMeta::ResourcesMetaSettingsConfig resources;
    GameMeta::SpellMetaSettingsConfig spells;
    GameMeta::PlayerCharactersMetaSettingsConfig characters;

    std::deque<GameMeta::CurrencyConfig> currencies;
    std::deque<GameMeta::SpellMetaUpgradeLineConfig> spellLines;
    std::deque<GameMeta::PlayerCharacterMetaUpgradeLineConfig> characterLines;
};
