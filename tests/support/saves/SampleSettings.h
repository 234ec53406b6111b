/*
 * Owns the settings objects and the assets that their id maps point at, so an instance has to
 * outlive whatever looks them up.
 */
#pragma once

#include <deque>

#include "game/config/levels/LevelConfig.h"
#include "game/config/meta/GameMetaSettingsConfig.h"
#include "game/config/meta/LevelSettingsConfig.h"
#include "game/config/meta/PlayerCharactersMetaSettingsConfig.h"
#include "game/config/meta/ResourcesMetaSettingsConfig.h"
#include "game/config/meta/SpellMetaSettingsConfig.h"
#include "support/rules/SampleRules.h"

/// Registers bare settings with an asset for every id of `SampleRules`, which are its built-in rules.
struct SampleSettings {
    SampleSettings();
    // A copied id map would still hold the addresses of the first instance's assets.
    SampleSettings(const SampleSettings&) = delete;

    GameMeta::GameMetaSettingsConfig root;
    GameMeta::ResourcesMetaSettingsConfig resources;
    GameMeta::SpellMetaSettingsConfig spells;
    GameMeta::PlayerCharactersMetaSettingsConfig characters;
    GameMeta::LevelSettingsConfig levels;

    // A deque leaves its elements in place when more are appended, which the stored pointers rely
    // on.
    std::deque<GameMeta::CurrencyConfig> currencies;
    std::deque<GameMeta::SpellMetaUpgradeLineConfig> spellLines;
    std::deque<GameMeta::PlayerCharacterMetaUpgradeLineConfig> characterLines;
    std::deque<GameLogic::LevelConfig> levelSteps;
};
