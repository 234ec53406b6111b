#include "game/config/meta/GameMetaSettingsConfig.h"

#include "corvantis/json/JsonExt.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "game/config/meta/LevelSettingsConfig.h"
#include "game/config/meta/PlayerCharactersMetaSettingsConfig.h"
#include "game/config/meta/ResourcesMetaSettingsConfig.h"
#include "game/config/meta/RewardsMetaSettingsConfig.h"
#include "game/config/meta/SpellMetaSettingsConfig.h"
#include "interop/rules/GameModelConfig.h"

using namespace Corvantis;
using Ostrevan::GameModelConfig;

namespace GameMeta {
namespace {

std::string_view BuiltInText() {
    const auto* asset = Engine::Resources::Load<Engine::TextAsset>(GameMetaSettingsConfig::GAME_CONFIG_FILE_NAME);
    return asset ? std::string_view(asset->text) : std::string_view();
}

template <class... Service>
void RegisterAll(const Service*... services) {
    (ServiceLocator<const Service>::Register(services), ...);
}

template <class... Service>
void UnRegisterAll(const Service*... services) {
    (ServiceLocator<const Service>::UnRegister(services), ...);
}

}  // namespace

std::shared_ptr<const GameModelConfig> GameMetaSettingsConfig::ReadGameModelConfig() {
    return JsonExt::FromJsonOrDefault<std::shared_ptr<GameModelConfig>>(BuiltInText());
}

bool GameMetaSettingsConfig::HasGameModelConfig() {
    return !BuiltInText().empty();
}

void GameMetaSettingsConfig::Initialize() const {
    gameModelConfig = ReadGameModelConfig();
    RegisterAll(this, resourcesMetaSettingsConfig, spellsMetaSettingsConfig, playerCharactersMetaSettingsConfig,
                rewardsMetaSettingsConfig, levelSettingsConfig);
}

void GameMetaSettingsConfig::DeInitialize() const {
    UnRegisterAll(levelSettingsConfig, rewardsMetaSettingsConfig, playerCharactersMetaSettingsConfig,
                  spellsMetaSettingsConfig, resourcesMetaSettingsConfig, this);
}

void GameMetaSettingsConfig::SetupIndexes(const GameModelConfig& config) const {
    Require(resourcesMetaSettingsConfig).SetupIndexes(Require(config.inventoryConfig));
    Require(spellsMetaSettingsConfig).SetupIndexes(Require(config.spellsConfig));
    Require(playerCharactersMetaSettingsConfig).SetupIndexes(Require(config.charactersConfig));
}

}  // namespace GameMeta
