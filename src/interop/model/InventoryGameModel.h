/*
 * Keeps the player's resources as pairs of id and amount, read by position. A ResourceId carries
 * an id as well, but the lookup does not compare it, so the list must keep the order of the rules
 * or a read returns another resource's amount. Reads hand out copies, so changing a result leaves
 * the model as it was.
 */
#pragma once

#include <optional>
#include <vector>

#include "interop/model/ResourceId.h"
#include "runtime/core/Convert.h"

namespace Ostrevan {

struct ResourceValue {
    int GameConfigId = 0;
    int Count = 0;

    bool operator==(const ResourceValue&) const = default;

    REFLECT(ResourceValue, (), GameConfigId, Count)
};

/// One value per resource, in the order of the rules.
struct ResourcesData {
    std::vector<ResourceValue> Values;

    [[nodiscard]] int ValuesLenght() const { return CountOf(Values); }
    [[nodiscard]] ResourceValue GetValue(int valueIndex) const { return At(Values, valueIndex); }

    bool operator==(const ResourcesData&) const = default;

    static void Describe(TypeBuilder<ResourcesData>& type);
    REFLECT(ResourcesData, (), Values)
};

struct InventoryGameModel {
    int ConfigVersion = -1;
    std::optional<ResourcesData> Resources;

    [[nodiscard]] ResourceValue ReadResource(int resourceIndex) const {
        // An absent list is left to Require, not read as an amount of zero.
        return Require(Resources).GetValue(resourceIndex);
    }
    /// Goes by the index alone.
    [[nodiscard]] ResourceValue ReadResource(ResourceId id) const { return ReadResource(id.resourceIndex); }

    bool operator==(const InventoryGameModel&) const = default;

    REFLECT(InventoryGameModel, (), ConfigVersion, Resources)
};

}  // namespace Ostrevan
