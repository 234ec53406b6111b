/*
 * Turns the sample rules into settings and publishes them through the service locator. Each rule
 * entry becomes an asset in one of the struct's own containers, and the settings' lists map its id
 * to a pointer at that asset. The root is registered last, once its parts are linked.
 */
#include "support/saves/SampleSettings.h"

using namespace GameMeta;
using Corvantis::ServiceLocator;

namespace {

void AddAssets(const auto& entries, auto& assets, auto& list) {
    for (const auto& entry : entries) {
        auto& asset = assets.emplace_back();
        asset.id = entry.gameConfigId;
        // The map keeps the asset's address, so the container must not move its elements as it
        // grows.
        list.idToConfig.TryAdd(asset.id, &asset);
    }
}

/// Lines as long as the rules' levels, which the battle applies.
void AddLines(const auto& entries, auto& lines, auto& list) {
    AddAssets(entries, lines, list);
    // Index i fits both sides because the lines start empty and one is appended for each entry, in
    // order.
    for (size_t i = 0; i < entries.size(); ++i) lines[i].upgradeLine.upgrades.resize(entries[i].levelUpConfigs.size());
}

}  // namespace

SampleSettings::SampleSettings() {
    const SampleRules rules;
    AddAssets(rules.inventory.resources, currencies, resources.resourceList);
    AddLines(rules.spells.progressLine.progressValueConfigs, spellLines, spells.spellList);
    AddLines(rules.characters.progressLine.progressValueConfigs, characterLines, characters.characterList);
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
