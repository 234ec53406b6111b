#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Engine::Internal {

/// Names a component of a node: "Image", or "AudioSource~2" for the second of its type.
struct ComponentKey {
    const TypeInfo* type = nullptr;
    int ordinal = 1;

    /// Throws when no one kind of component has that name.
    [[nodiscard]] static ComponentKey Parse(std::string_view text);
    /// Null when the object has none. Any kind of transform that fits counts, other components only of the very type.
    [[nodiscard]] Component* FindOn(const SceneObject& object) const;
};

/// Finds the nodes that a template's file names, as seen from one of its nodes. A failure is a `ContentException`.
struct NodeQuery {
    /// Where the file's own root lies; no search goes above it.
    SceneObject* root = nullptr;
    SceneObject* origin = nullptr;
    /// Nodes made later were added by a file that includes this one, and must not change what its names mean.
    uint64_t lastKnownId = std::numeric_limits<uint64_t>::max();

    /// "" is the root; "." and ".." start from the origin. Any other path may start at any node: the search widens from
    /// the origin's branch to the whole file, and takes the shallowest match.
    [[nodiscard]] SceneObject& FindNode(std::string_view path) const;
    /// The node at "path" if the filter takes it, or else its first component that fits; "path:Type" picks one.
    [[nodiscard]] Object& FindObject(std::string_view reference, const ObjectFilter& filter) const;
};

}  // namespace Engine::Internal
