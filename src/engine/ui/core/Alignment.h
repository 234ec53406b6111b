#pragma once

#include "runtime/core/Enum.h"
#include "runtime/core/Math.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };
REFLECT_ENUM(Axis, Horizontal, Vertical)

inline constexpr Axis AXES[] = {Axis::Horizontal, Axis::Vertical};

[[nodiscard]] inline float& Along(Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
[[nodiscard]] inline float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

[[nodiscard]] inline Axis MainAxisOf(Vec2 direction) {
    return glm::abs(direction.x) > glm::abs(direction.y) ? Axis::Horizontal : Axis::Vertical;
}

/// One of the nine notable points of a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
REFLECT_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// That point as shares of the size, from the bottom left.
[[nodiscard]] inline Vec2 PointOf(Alignment alignment) {
    const int row = static_cast<int>(alignment) / 3;
    const int column = static_cast<int>(alignment) % 3;
    return Vec2(column, 2 - row) / 2.f;
}

}  // namespace Engine
