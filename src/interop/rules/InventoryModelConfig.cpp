/*
 * Refits the held resources to the rules, so that the resource at an index is the one that the
 * rules have there.
 */
#include "interop/rules/InventoryModelConfig.h"

#include <algorithm>

namespace Ostrevan {

void InventoryModelConfig::UpdateModel(GameModel&, InventoryGameModel& inventory) const {
    // A copy, because `emplace` destroys the old list, from which the loop still takes the counts.
    const std::vector<ResourceValue> held = inventory.Resources.value_or(ResourcesData()).Values;
    ResourcesData& fitted = inventory.Resources.emplace();
    for (const ResourceModelConfig& resource : resources) {
        // Known ids keep their count, new ones start with the default, and ids that the rules lack
        // are dropped.
        const auto old = std::ranges::find(held, resource.gameConfigId, &ResourceValue::GameConfigId);
        fitted.Values.push_back(old != held.end() ? *old : resource.CreateResource());
    }
}

}  // namespace Ostrevan
