#pragma once

#include <algorithm>

#include "runtime/core/Math.h"

namespace Generic::Float3MathExt {

// Onto a plane: the name says which two components are kept. `XZ` is the ground point below a point in space.
[[nodiscard]] inline Vec2 XZ(Vec3 v) {
    return {v.x, v.z};
}
[[nodiscard]] inline Vec2 XY(Vec3 v) {
    return {v.x, v.y};
}
[[nodiscard]] inline Vec2 YZ(Vec3 v) {
    return {v.y, v.z};
}
[[nodiscard]] inline Vec2 YX(Vec3 v) {
    return {v.y, v.x};
}
[[nodiscard]] inline Vec2 ZX(Vec3 v) {
    return {v.z, v.x};
}
[[nodiscard]] inline Vec2 ZY(Vec3 v) {
    return {v.z, v.y};
}

/// The largest component.
[[nodiscard]] inline float Max(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}
[[nodiscard]] inline Vec3 Abs(Vec3 v) {
    return glm::abs(v);
}

}  // namespace Generic::Float3MathExt
