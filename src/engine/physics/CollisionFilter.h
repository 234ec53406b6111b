#pragma once

#include <cstdint>

namespace Engine {

/// Decides which bodies meet each other, and which of them a query sees. The default meets nothing.
struct CollisionFilter {
    uint32_t belongsTo = 0;
    uint32_t collidesWith = 0;
    /// Overrules the bits between two filters of one group: a positive group always meets, a negative one never.
    int32_t groupIndex = 0;

    [[nodiscard]] static constexpr CollisionFilter Everything() { return {~0u, ~0u, 0}; }

    [[nodiscard]] constexpr bool Meets(const CollisionFilter& other) const {
        if (groupIndex != 0 && groupIndex == other.groupIndex) return groupIndex > 0;
        return (belongsTo & other.collidesWith) != 0 && (other.belongsTo & collidesWith) != 0;
    }

    bool operator==(const CollisionFilter&) const = default;
};

}  // namespace Engine
