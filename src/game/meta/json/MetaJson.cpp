#include "game/meta/json/MetaJson.h"

#include <fmt/format.h>

#include "corvantis/json/JsonExt.h"
#include "game/config/meta/GameMetaSettingsConfig.h"
#include "game/config/meta/LevelSettingsConfig.h"
#include "game/config/meta/PlayerCharactersMetaSettingsConfig.h"
#include "game/config/meta/ResourcesMetaSettingsConfig.h"
#include "game/config/meta/SpellMetaSettingsConfig.h"
#include "interop/rules/GameModelConfig.h"

namespace GameMeta::MetaJson {

using namespace Corvantis;
using namespace Ostrevan;

namespace {

void CheckIds(std::string_view kind, const auto& entries, const auto& assets) {
    for (const auto& entry : entries) {
        if (assets.Find(entry.gameConfigId)) continue;
        throw KeyNotFoundException(fmt::format("The rules name an unknown {}, with id {}.", kind, entry.gameConfigId));
    }
}

void CheckIds(const GameModelConfig& rules) {
    const GameMetaSettingsConfig& settings = ServiceLocator<const GameMetaSettingsConfig>::Require();
    CheckIds("resource", rules.inventoryConfig->resources, Require(settings.resourcesMetaSettingsConfig).resourceList);
    CheckIds("spell", rules.spellsConfig->progressLine.progressValueConfigs,
             Require(settings.spellsMetaSettingsConfig).spellList);
    CheckIds("character", rules.charactersConfig->progressLine.progressValueConfigs,
             Require(settings.playerCharactersMetaSettingsConfig).characterList);
    // The map and the battle look a level up by its id, so one unknown here would fail every start that shows it.
    const auto& levels = Require(settings.levelSettingsConfig).levelList;
    for (const LocationLevelConfig& level : rules.locationLevelsConfig->locationLevels) {
        if (levels.Find(level.levelId)) continue;
        throw KeyNotFoundException(fmt::format("The rules name an unknown level, with id {}.", level.levelId));
    }
}

}  // namespace

std::string Write(const GameModel& model) {
    return JsonExt::ToJson(model, SerializationType::Auto);
}

std::optional<GameModel> ReadModel(std::string_view json) {
    auto model = JsonExt::FromJson<std::optional<GameModel>>(json);
    // Unknown members are passed over, so any object at all would read as a blank model.
    if (model == GameModel{}) throw FormatException("The text is no game model.");
    return model;
}

std::shared_ptr<const GameModelConfig> ReadRules(std::string_view json) {
    const auto rules = JsonExt::FromJson<std::shared_ptr<GameModelConfig>>(json);
    if (rules) CheckIds(*rules);
    return rules;
}

std::string Write(const IGameModelChangeEvent& changeEvent) {
    return JsonExt::ToJson<IGameModelChangeEvent>(changeEvent, SerializationType::Auto);
}

std::unique_ptr<IGameModelChangeEvent> ReadEvent(std::string_view json) {
    return JsonExt::FromJson<std::unique_ptr<IGameModelChangeEvent>>(json);
}

}  // namespace GameMeta::MetaJson
