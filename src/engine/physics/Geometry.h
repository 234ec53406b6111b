#pragma once

#include <cmath>

#include "runtime/core/Math.h"

namespace Engine {

/// Where a shape stands on the plane, and how far it is turned counter-clockwise, in radians.
struct Pose {
    Vec2 position;
    float angle = 0;

    [[nodiscard]] Vec2 Rotate(Vec2 local) const {
        const float cos = std::cos(angle);
        const float sin = std::sin(angle);
        return {cos * local.x - sin * local.y, sin * local.x + cos * local.y};
    }

    /// The origin, which is all that most circles ask for, needs no trigonometry.
    [[nodiscard]] Vec2 ToWorld(Vec2 local) const { return local == Vec2() ? position : position + Rotate(local); }

    bool operator==(const Pose&) const = default;
};

/// An upright bounding box. Its edges count as inside.
struct Aabb {
    Vec2 min;
    Vec2 max;

    [[nodiscard]] static Aabb Around(Vec2 center, float halfSize) { return {center - halfSize, center + halfSize}; }

    [[nodiscard]] Aabb Expanded(float margin) const { return {min - margin, max + margin}; }
    [[nodiscard]] Aabb Merged(const Aabb& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// False for a box that is inside out or holds NaN.
    [[nodiscard]] bool IsValid() const { return min.x <= max.x && min.y <= max.y; }
    [[nodiscard]] bool Overlaps(const Aabb& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

}  // namespace Engine
