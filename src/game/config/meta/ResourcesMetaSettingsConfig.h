/*
 * Lists the resources of the game with their starting counts and ties them to the rules. Resource
 * entries are exported by id; once the rules are in force, the place of each one is written back
 * into its config, where costs and rewards read it.
 */
#pragma once

#include "game/config/meta/ConfigList.h"
#include "game/config/meta/ResourceConfig.h"
#include "interop/rules/InventoryModelConfig.h"

namespace GameMeta {

struct ResourceContainer {
    const ResourceConfig* config = nullptr;
    int defaultCount = 0;
    bool hide = false;

    [[nodiscard]] Ostrevan::ResourceModelConfig CreateResourceModelConfig() const {
        // Passes the id and not the index, so this works before SetupIndexes has run.
        return {Require(config, "resource").id, defaultCount, hide};
    }

    REFLECT(ResourceContainer, (), config, defaultCount, hide)
};

struct ResourcesMetaSettingsConfig final : Engine::Asset {
    /// In the order of the built-in rules.
    std::vector<ResourceContainer> resources;
    const ResourceConfig* statisticHardCurrency = nullptr;
    ConfigList<ResourceConfig> resourceList;

    /// Both throw for an unknown id.
    [[nodiscard]] const ResourceConfig& GetResourceConfig(int resourceId) const { return resourceList.Get(resourceId); }
    void SetupIndexes(const Ostrevan::InventoryModelConfig& config) const {
        // The third resource of the rules gets index 2. A config that the rules don't list keeps
        // the index it had.
        int index = 0;
        for (const auto& resource : config.resources) GetResourceConfig(resource.gameConfigId).resourceIndex = index++;
    }

    REFLECT(ResourcesMetaSettingsConfig, (Engine::Asset), resources, statisticHardCurrency, resourceList)
};

}  // namespace GameMeta
