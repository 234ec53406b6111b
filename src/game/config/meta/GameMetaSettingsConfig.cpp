/*
 * Reads the built-in rules, tests rules against the assets of the settings, and publishes those
 * settings as services. `Initialize` drops built-in rules that cannot be read or fail the check,
 * but registers the services either way, so a bad text costs the rules and not the settings.
 * `CheckRules` changes nothing, while `SetupIndexes` writes into the assets as it goes; running
 * the check first keeps an unknown id from leaving the indexes half updated.
 */
#include "game/config/meta/GameMetaSettingsConfig.h"

#include <fmt/format.h>

#include "corvantis/json/JsonExt.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "game/config/meta/LevelSettingsConfig.h"
#include "game/config/meta/PlayerCharactersMetaSettingsConfig.h"
#include "game/config/meta/ResourcesMetaSettingsConfig.h"
#include "game/config/meta/RewardsMetaSettingsConfig.h"
#include "game/config/meta/SpellMetaSettingsConfig.h"
#include "interop/rules/GameModelConfig.h"
#include "runtime/core/Log.h"

using namespace Corvantis;
using Ostrevan::GameModelConfig;

namespace GameMeta {
namespace {

// The view points into the text of the loaded asset and owns nothing, so it must not outlive that
// asset. A missing asset and an empty one look the same to the callers.
std::string_view BuiltInText() {
    const auto* asset = Engine::Resources::Load<Engine::TextAsset>(GameMetaSettingsConfig::GAME_CONFIG_FILE_NAME);
    return asset ? std::string_view(asset->text) : std::string_view();
}

/// Fails at the first entry of `entries` whose id `assets` lacks. `list` is the path of the entries in the rules.
void CheckIds(std::string_view list, std::string_view kind, const auto& entries, const auto& assets, auto id) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (assets.Find(entries[i].*id)) continue;
        // `id` is a pointer to a member, which lets one function serve records that keep their id
        // in different fields. The path counts from 0: an unknown id in the second resource is
        // reported at `.inventoryConfig.resources[1]`.
        throw InvalidValueException(fmt::format("{}[{}]", list, i),
                                    fmt::format("The rules name an unknown {}, with id {}.", kind, entries[i].*id));
    }
}

// Each pointer is registered under its own static type, so the parts must be passed as what they
// are and not as a common base.
template <class... Service>
void RegisterAll(const Service*... services) {
    (ServiceLocator<const Service>::Register(services), ...);
}

template <class... Service>
void UnRegisterAll(const Service*... services) {
    (ServiceLocator<const Service>::UnRegister(services), ...);
}

}  // namespace

// Only parses; whether the ids fit these settings is left to `CheckRules`.
std::shared_ptr<const GameModelConfig> GameMetaSettingsConfig::ReadGameModelConfig() {
    const std::string_view text = BuiltInText();
    if (text.empty()) return nullptr;
    try {
        return JsonExt::FromJson<std::shared_ptr<GameModelConfig>>(text);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The built-in rules [ {} ] are unusable. {}", GAME_CONFIG_FILE_NAME, error.what()));
        return nullptr;
    }
}

// Tells only that there is some text, which may still turn out to be unreadable.
bool GameMetaSettingsConfig::HasGameModelConfig() {
    return !BuiltInText().empty();
}

void GameMetaSettingsConfig::Initialize() const {
    gameModelConfig = ReadGameModelConfig();
    // The check throws at the first misfit. Catching it here lets the registration below go ahead,
    // with `gameModelConfig` null as if no rules were built in.
    try {
        if (gameModelConfig) CheckRules(*gameModelConfig);
    } catch (const std::exception& error) {
        Log::Error(
            fmt::format("The built-in rules [ {} ] do not fit the settings. {}", GAME_CONFIG_FILE_NAME, error.what()));
        gameModelConfig = nullptr;
    }
    RegisterAll(this, resourcesMetaSettingsConfig, spellsMetaSettingsConfig, playerCharactersMetaSettingsConfig,
                rewardsMetaSettingsConfig, levelSettingsConfig);
}

void GameMetaSettingsConfig::DeInitialize() const {
    // The reverse of the order in `Initialize`. `gameModelConfig` is left as it is until the next
    // `Initialize` reads it anew.
    UnRegisterAll(levelSettingsConfig, rewardsMetaSettingsConfig, playerCharactersMetaSettingsConfig,
                  spellsMetaSettingsConfig, resourcesMetaSettingsConfig, this);
}

void GameMetaSettingsConfig::CheckRules(const GameModelConfig& rules) const {
    const auto& characters = Require(rules.charactersConfig).progressLine.progressValueConfigs;
    const auto& characterList = Require(playerCharactersMetaSettingsConfig).characterList;
    CheckIds(".inventoryConfig.resources", "resource", Require(rules.inventoryConfig).resources,
             Require(resourcesMetaSettingsConfig).resourceList, &Ostrevan::ResourceModelConfig::gameConfigId);
    CheckIds(".spellsConfig.progressLine.progressValueConfigs", "spell",
             Require(rules.spellsConfig).progressLine.progressValueConfigs, Require(spellsMetaSettingsConfig).spellList,
             &Ostrevan::ProgressValueConfig::gameConfigId);
    CheckIds(".charactersConfig.progressLine.progressValueConfigs", "character", characters, characterList,
             &Ostrevan::ProgressValueConfig::gameConfigId);
    // The map and the battle look a level up by its id, so one unknown here would fail every start that shows it.
    CheckIds(".locationLevelsConfig.locationLevels", "level", Require(rules.locationLevelsConfig).locationLevels,
             Require(levelSettingsConfig).levelList, &Ostrevan::LocationLevelConfig::levelId);

    // The battle applies a character's line up to its level. A spell's level is held to its line's length instead.
    for (size_t i = 0; i < characters.size(); ++i) {
        // `Get` throws for an unknown id, but the check of the character ids above has already
        // ruled that out. With 10 upgrades in the line, a `MaxLevel` of 10 passes and one of 11 is
        // refused, since there would be no upgrade to apply for the last level.
        const int steps = CountOf(characterList.Get(characters[i].gameConfigId).upgradeLine.upgrades);
        if (characters[i].MaxLevel() <= steps) continue;
        throw InvalidValueException(
            fmt::format(".charactersConfig.progressLine.progressValueConfigs[{}].levelUpConfigs", i),
            fmt::format("The character has {} levels, but its upgrade line in the settings only {}.",
                        characters[i].MaxLevel(), steps));
    }
}

// The indexes are places in the given rules, so they hold for those rules alone and have to be set
// again when others take over. If the spells throw, the resources already carry their new indexes.
void GameMetaSettingsConfig::SetupIndexes(const GameModelConfig& config) const {
    Require(resourcesMetaSettingsConfig).SetupIndexes(Require(config.inventoryConfig));
    Require(spellsMetaSettingsConfig).SetupIndexes(Require(config.spellsConfig));
    Require(playerCharactersMetaSettingsConfig).SetupIndexes(Require(config.charactersConfig));
}

}  // namespace GameMeta
