#pragma once

#include "runtime/core/Math.h"

/// From the battle's plane to the scene.
namespace GameLogic::GroundSpace {

[[nodiscard]] inline Vec3 ToScene(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

/// A turn about the vertical axis, clockwise from above, in radians.
[[nodiscard]] inline Quat Yaw(float angle) {
    return {std::cos(angle / 2), 0, std::sin(angle / 2), 0};
}

}  // namespace GameLogic::GroundSpace
