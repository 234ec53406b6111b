#pragma once

#include "runtime/core/Math.h"

namespace Generic {

/// An upright box on the ground plane.
struct BoundingBox {
    Vec2 min;
    Vec2 max;

    BoundingBox() = default;
    /// `size` is the distance from the centre to each side.
    BoundingBox(Vec2 position, float size) : min(position - size), max(position + size) {}

    void Merge(const BoundingBox& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// A point on the border is outside.
    [[nodiscard]] bool Overlaps(Vec2 point) const {
        return min.x < point.x && point.x < max.x && min.y < point.y && point.y < max.y;
    }
};

}  // namespace Generic
