#pragma once

#include <memory>
#include <vector>

#include "interop/model/ResourceId.h"
#include "interop/rules/IGameModelChangeEvent.h"

namespace Ostrevan {

struct Reward {
    /// The settings entry that gives it its look.
    int rewardTypeId = 0;
    std::shared_ptr<const IGameModelRewardEvent> rewardEvent;

    [[nodiscard]] bool ModelEquals(const Reward& other) const;

    /// Refuses a reward without its event.
    void OnAfterDeserialize() const;
    REFLECT(Reward, (), rewardTypeId, rewardEvent)
};

struct ResourceCost {
    ResourceId resourceId;
    /// A cost of 0 cannot be paid; what is free has no costs.
    int count = 0;

    [[nodiscard]] bool ModelEquals(const ResourceCost& other) const { return *this == other; }
    bool operator==(const ResourceCost&) const = default;

    REFLECT(ResourceCost, (), resourceId, count)
};

/// Costs that are paid together.
struct ComplexResourceCost {
    std::vector<ResourceCost> resources;

    [[nodiscard]] bool ModelEquals(const ComplexResourceCost& other) const { return *this == other; }
    bool operator==(const ComplexResourceCost&) const = default;

    REFLECT(ComplexResourceCost, (), resources)
};

}  // namespace Ostrevan
