/*
 * Converts authored prices into the form the rules use, and rejects malformed ones once they are
 * loaded.
 */
#include "game/config/meta/ResourceConfig.h"

#include <algorithm>

namespace GameMeta {

Ostrevan::ResourceCost ResourceCost::CreateCurrencyCost() const {
    return {Require(config, "resource").GetResourceId(), costCount};
}

Ostrevan::ComplexResourceCost ResourceCostList::GetCosts() const {
    Ostrevan::ComplexResourceCost costs;
    for (const ResourceCost& cost : resources) costs.resources.push_back(cost.CreateCurrencyCost());
    return costs;
}

void ResourceCostList::OnAfterDeserialize() const {
    for (const ResourceCost& cost : resources) {
        // The null test must come first, as the message below reads the config's name.
        if (!cost.config || cost.costCount < 1) throw FormatException("A cost needs a resource and a count above 0.");
        // Each entry counts itself, so 1 is normal and 2 means a duplicate.
        if (std::ranges::count(resources, cost.config, &ResourceCost::config) > 1) {
            throw FormatException("A price names [ " + cost.config->Name() + " ] twice.");
        }
    }
}

}  // namespace GameMeta
