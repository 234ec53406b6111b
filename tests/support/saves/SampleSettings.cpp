#include "support/saves/SampleSettings.h"

using namespace GameMeta;
using Corvantis::ServiceLocator;

namespace {

void AddAssets(const auto& entries, auto& assets, auto& list) {
    for (const auto& entry : entries) {
        auto& asset = assets.emplace_back();
        asset.id = entry.gameConfigId;
        list.idToConfig.TryAdd(asset.id, &asset);
    }
}

}  // namespace

SampleSettings::SampleSettings() {
    const SampleRules rules;
    AddAssets(rules.inventory.resources, currencies, resources.resourceList);
    AddAssets(rules.spells.progressLine.progressValueConfigs, spellLines, spells.spellList);
    AddAssets(rules.characters.progressLine.progressValueConfigs, characterLines, characters.characterList);
    for (const auto& level : rules.levels.locationLevels) {
        levels.levelList.idToConfig.TryAdd(level.levelId, &levelSteps.emplace_back());
    }

    root.resourcesMetaSettingsConfig = ServiceLocator<ResourcesMetaSettingsConfig>::Register(&resources);
    root.spellsMetaSettingsConfig = ServiceLocator<SpellMetaSettingsConfig>::Register(&spells);
    root.playerCharactersMetaSettingsConfig = ServiceLocator<PlayerCharactersMetaSettingsConfig>::Register(&characters);
    root.levelSettingsConfig = &levels;
    root.gameModelConfig = rules.Build();
    ServiceLocator<GameMetaSettingsConfig>::Register(&root);
}
