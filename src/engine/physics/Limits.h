#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/core/Math.h"

/// Every number passes through these on its way to the solver, which aborts on NaN or hands it on to its neighbours.
namespace Engine::PhysicsLimits {

/// Far beyond any real length, speed or rate, yet small enough that products of several stay finite.
constexpr float LARGEST = 1e6f;

/// NaN gives 0.
[[nodiscard]] inline float Positive(float value, float max = LARGEST) {
    return value > 0 ? std::min(value, max) : 0;
}

/// NaN gives 0.
[[nodiscard]] inline float Bounded(float value) {
    return std::isnan(value) ? 0 : std::clamp(value, -LARGEST, LARGEST);
}

[[nodiscard]] inline Vec2 Bounded(Vec2 value) {
    return {Bounded(value.x), Bounded(value.y)};
}

[[nodiscard]] inline bool IsInside(Vec2 point) {
    return std::abs(point.x) <= LARGEST && std::abs(point.y) <= LARGEST;
}

}  // namespace Engine::PhysicsLimits
