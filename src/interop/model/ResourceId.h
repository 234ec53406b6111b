#pragma once

#include <cstddef>
#include <functional>

#include "runtime/reflection/Reflect.h"

namespace Ostrevan {

/// Names a resource twice: by its place in the rules' list and by its id in the settings.
struct ResourceId {
    int resourceIndex = 0;
    /// Below 0 it stands for whatever resource is at that place.
    int gameConfigId = 0;

    [[nodiscard]] bool ModelEquals(const ResourceId& other) const { return *this == other; }
    bool operator==(const ResourceId&) const = default;

    REFLECT(ResourceId, (), resourceIndex, gameConfigId)
};

/// An amount to add to a resource, or to take away when negative.
struct ResourceChange {
    ResourceId resourceId;
    int change = 0;

    [[nodiscard]] bool ModelEquals(const ResourceChange& other) const { return *this == other; }
    bool operator==(const ResourceChange&) const = default;

    REFLECT(ResourceChange, (), resourceId, change)
};

}  // namespace Ostrevan

template <>
struct std::hash<Ostrevan::ResourceId> {
    size_t operator()(const Ostrevan::ResourceId& id) const {
        return static_cast<size_t>(id.resourceIndex) * 397 ^ static_cast<size_t>(id.gameConfigId);
    }
};
