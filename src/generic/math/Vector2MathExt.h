#pragma once

#include "generic/math/Float2MathExt.h"

/// The part of the vector maths that layout code works with.
namespace Generic::Vector2MathExt {

constexpr Vec2 center{0.5f, 0.5f};
constexpr Vec2 negativeCenter{-0.5f, -0.5f};

using Float2MathExt::Clamp;
using Float2MathExt::Max;
using Float2MathExt::Min;

[[nodiscard]] inline Vec2 Min(Vec2 v, float b) {
    return Min(v, Vec2(b));
}
[[nodiscard]] inline Vec2 Max(Vec2 v, float b) {
    return Max(v, Vec2(b));
}

}  // namespace Generic::Vector2MathExt
