#pragma once

#include <concepts>
#include <optional>

#include "engine/scene/Transform.h"

namespace Engine {

/// Where a copy goes. What is left out keeps the local values of its source.
struct Placement {
    /// Null for a root of the active scene.
    Transform* parent = nullptr;
    /// In world space.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

namespace Internal {
/// Returns the counterpart of `source`, a scene object or a component, in a copy of its object.
[[nodiscard]] Object& InstantiateObject(const Object& source, const Placement& placement);
}  // namespace Internal

/// Copies a scene object or a template's node with all below it, or that of a component, and returns the counterpart.
/// Stored handles that point into the tree are redirected to the copy; others stay. The copy's name ends in "(Clone)",
/// and if it is active it has woken, in its place, when this returns.
template <std::derived_from<Object> T>
T& Instantiate(const T& source, const Placement& placement = {}) {
    return static_cast<T&>(Internal::InstantiateObject(source, placement));
}

template <std::derived_from<Object> T>
T& Instantiate(const T& source, Transform* parent) {
    return Instantiate(source, Placement{.parent = parent});
}

}  // namespace Engine
