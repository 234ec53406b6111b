#pragma once

#include <vector>

#include "interop/rules/SubModelConfig.h"

namespace Ostrevan {

struct ResourceModelConfig {
    int gameConfigId = 0;
    int defaultCount = 0;
    /// A hidden resource is never counted in the inventory: changes to it are accepted and ignored.
    bool hide = false;

    [[nodiscard]] ResourceValue CreateResource() const { return {gameConfigId, defaultCount}; }

    [[nodiscard]] bool ModelEquals(const ResourceModelConfig& other) const { return *this == other; }
    bool operator==(const ResourceModelConfig&) const = default;

    REFLECT(ResourceModelConfig, (), gameConfigId, defaultCount, hide)
};

class InventoryModelConfig final : public NamedSubModelConfig<InventoryModelConfig, InventoryGameModel> {
public:
    /// Their order is the meaning of `ResourceId::resourceIndex`.
    std::vector<ResourceModelConfig> resources;

    [[nodiscard]] bool ModelEquals(const InventoryModelConfig& other) const { return resources == other.resources; }

private:
    void UpdateModel(GameModel& model, InventoryGameModel& inventory) const override;

    REFLECT(InventoryModelConfig, (SubModelConfig), resources)
};

}  // namespace Ostrevan
