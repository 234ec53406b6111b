#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/core/Math.h"

/// Vectors of the ground plane. Angles are in radians unless named otherwise, and turn counter-clockwise from +x.
namespace Generic::Float2MathExt {

// Each lies one step above the nearest float, so do not swap them for `std::numbers`.
constexpr float QUARTER_TURN = 1.5707965f;
constexpr float DEG_TO_RAD = 0.017453294f;

// Into space. The name says where x and then y go; the second argument fills the axis that is left.
[[nodiscard]] inline Vec3 XZ(Vec2 v, float y = 0) {
    return {v.x, y, v.y};
}
[[nodiscard]] inline Vec3 ZX(Vec2 v, float y = 0) {
    return {v.y, y, v.x};
}
[[nodiscard]] inline Vec3 XY(Vec2 v, float z = 0) {
    return {v.x, v.y, z};
}
[[nodiscard]] inline Vec3 YX(Vec2 v, float z = 0) {
    return {v.y, v.x, z};
}
[[nodiscard]] inline Vec3 YZ(Vec2 v, float x = 0) {
    return {x, v.x, v.y};
}
[[nodiscard]] inline Vec3 ZY(Vec2 v, float x = 0) {
    return {x, v.y, v.x};
}

[[nodiscard]] inline Vec2 CosSin(float rad) {
    return {std::cos(rad), std::sin(rad)};
}
[[nodiscard]] inline float Atan(Vec2 v) {
    return std::atan2(v.y, v.x);
}
/// The turn about the vertical axis that makes a model face along `v`.
[[nodiscard]] inline float ToRad3D_AxisY(Vec2 v) {
    return QUARTER_TURN - Atan(v);
}

[[nodiscard]] inline float Rotate_X(Vec2 v, float cos, float sin) {
    return v.x * cos - v.y * sin;
}
[[nodiscard]] inline float Rotate_Y(Vec2 v, float cos, float sin) {
    return v.x * sin + v.y * cos;
}
[[nodiscard]] inline Vec2 Rotate(Vec2 v, float cos, float sin) {
    return {Rotate_X(v, cos, sin), Rotate_Y(v, cos, sin)};
}
[[nodiscard]] inline Vec2 Rotate_Rad(Vec2 v, float rad) {
    return Rotate(v, std::cos(rad), std::sin(rad));
}
[[nodiscard]] inline Vec2 Rotate_Deg(Vec2 v, float deg) {
    return Rotate_Rad(v, deg * DEG_TO_RAD);
}
[[nodiscard]] inline float Rotate_RadX(Vec2 v, float rad) {
    return Rotate_Rad(v, rad).x;
}
[[nodiscard]] inline Vec2 Rotate_HalfPI(Vec2 v) {
    return {-v.y, v.x};
}
[[nodiscard]] inline Vec2 Rotate_NegativeHalfPI(Vec2 v) {
    return {v.y, -v.x};
}
[[nodiscard]] inline Vec2 Normal(Vec2 v) {
    return Rotate_HalfPI(v);
}
/// By any number of quarter turns, exactly.
[[nodiscard]] Vec2 Rotate_90(Vec2 v, int count);

[[nodiscard]] inline Vec2 Cross(float z, Vec2 v) {
    return {-v.y * z, v.x * z};
}
[[nodiscard]] inline Vec2 Cross(Vec2 v, float z) {
    return {v.y * z, -v.x * z};
}
[[nodiscard]] inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
[[nodiscard]] inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
[[nodiscard]] inline float SqrMagnitude(Vec2 v) {
    return Dot(v, v);
}
[[nodiscard]] inline float Magnitude(Vec2 v) {
    return std::sqrt(SqrMagnitude(v));
}
[[nodiscard]] inline float SqrDistance(Vec2 a, Vec2 b) {
    return SqrMagnitude(a - b);
}
[[nodiscard]] inline float Distance(Vec2 a, Vec2 b) {
    return Magnitude(a - b);
}
[[nodiscard]] inline bool IsApproximatelyZero(Vec2 v) {
    return SqrMagnitude(v) < 1e-7f;
}

// These give NaN for a zero vector; `Rad` may also for parallel ones, whose cosine can round past 1.
[[nodiscard]] inline float Cos(Vec2 a, Vec2 b) {
    return Dot(a, b) / (Magnitude(a) * Magnitude(b));
}
[[nodiscard]] inline float Rad(Vec2 a, Vec2 b) {
    return std::acos(Cos(a, b));
}
[[nodiscard]] inline Vec2 Normalized(Vec2 v, float magnitude) {
    return v / magnitude;
}
[[nodiscard]] inline Vec2 Normalized(Vec2 v) {
    return Normalized(v, Magnitude(v));
}

// Component by component.
[[nodiscard]] inline Vec2 Sqr(Vec2 v) {
    return v * v;
}
[[nodiscard]] inline Vec2 Abs(Vec2 v) {
    return glm::abs(v);
}
[[nodiscard]] inline Vec2 Min(Vec2 a, Vec2 b) {
    return glm::min(a, b);
}
[[nodiscard]] inline Vec2 Max(Vec2 a, Vec2 b) {
    return glm::max(a, b);
}
[[nodiscard]] inline Vec2 Min(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return Min(Min(a, b), Min(c, d));
}
[[nodiscard]] inline Vec2 Max(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return Max(Max(a, b), Max(c, d));
}
/// The lower bound is tested first, so a range that is inside out is allowed.
[[nodiscard]] Vec2 Clamp(Vec2 v, Vec2 min, Vec2 max);
[[nodiscard]] inline Vec2 Clamp(Vec2 v, float min, float max) {
    return Clamp(v, Vec2(min), Vec2(max));
}

/// The larger component.
[[nodiscard]] inline float Max(Vec2 v) {
    return std::max(v.x, v.y);
}

/// Arrives exactly and never overshoots. A negative step moves away.
[[nodiscard]] Vec2 MoveTowards(Vec2 from, Vec2 target, float step);
/// `offset`, shortened to `step` if it is longer.
[[nodiscard]] inline Vec2 MoveTowardsFromZero(Vec2 offset, float step) {
    return MoveTowards({}, offset, step);
}

}  // namespace Generic::Float2MathExt
