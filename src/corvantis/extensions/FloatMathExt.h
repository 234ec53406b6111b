#pragma once

#include <cmath>
#include <string>

#include "runtime/core/Convert.h"

/// Single-precision math for the simulation. Conversions to `int` follow `Truncate` for NaN and values out of range.
/// A function that ends in `_Positive` or `_Negative` is meant for arguments of that sign.
namespace Corvantis::FloatMathExt {

inline constexpr float EPSILON = 1e-7f;
/// One step above the float nearest to pi. Battles depend on it bit for bit.
inline constexpr float PI = 3.141593f;
inline constexpr float HALF_PI = PI / 2;
inline constexpr float TWO_PI = PI * 2;
inline constexpr float DEG_TO_RAD = PI / 180;
inline constexpr float RAD_TO_DEG = 180 / PI;
inline constexpr float NEGATIVE_FLOOR_OFFSET = -0.9999999f;
inline constexpr float POSITIVE_CEIL_OFFSET = 0.9999999f;

[[nodiscard]] constexpr float ToRad(float degrees) {
    return degrees * DEG_TO_RAD;
}
[[nodiscard]] constexpr float ToDeg(float radians) {
    return radians * RAD_TO_DEG;
}

[[nodiscard]] constexpr int CeilToInt_Negative(float value) {
    return Truncate(value);
}
[[nodiscard]] inline int CeilToInt_Positive(float value) {
    return Truncate(std::ceil(value));
}
[[nodiscard]] inline int FloorToInt_Negative(float value) {
    return Truncate(std::floor(value));
}
[[nodiscard]] constexpr int FloorToInt_Positive(float value) {
    return Truncate(value);
}

[[nodiscard]] inline float Floor(float value) {
    return std::floor(value);
}
/// The nearest multiple of `round` at or below `value`.
[[nodiscard]] inline float Floor(float value, float round) {
    return std::floor(value / round) * round;
}
[[nodiscard]] inline float Floor_Negative(float value, float round) {
    return Floor(value, round);
}
[[nodiscard]] inline float Floor_Positive(float value, float round) {
    return std::trunc(value / round) * round;
}

/// Rounds to 0 to 6 decimal places, halves to even; any other count throws.
[[nodiscard]] float Round(float value, int digits);
/// Halves go to the even neighbour.
[[nodiscard]] inline int RoundToInt(float value) {
    return Truncate(std::nearbyint(value));
}
/// Rounds to `digits` places and then drops the fraction.
[[nodiscard]] inline int RoundToInt(float value, int digits) {
    return Truncate(Round(value, digits));
}

/// How often `divider` fits into `value`. The remainder has the sign of `value`.
int DivRem(float value, float divider, float& remainder);

/// Never 0: zero gives 1 and negative zero -1.
[[nodiscard]] inline int Sign(float value) {
    return std::signbit(value) ? -1 : 1;
}
[[nodiscard]] inline float Abs(float value) {
    return std::fabs(value);
}

[[nodiscard]] inline bool IsApproximatelyEqual(float value, float other) {
    return Abs(value - other) < EPSILON;
}
[[nodiscard]] inline bool IsApproximatelyZero(float value) {
    return IsApproximatelyEqual(value, 0);
}
[[nodiscard]] inline bool IsApproximatelyOne(float value) {
    return IsApproximatelyEqual(value, 1);
}
[[nodiscard]] constexpr bool IsInRange(float value, float min, float max) {
    return min <= value && value <= max;
}

/// NaN gives `max`.
[[nodiscard]] constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    return value <= max ? value : max;
}
[[nodiscard]] constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

[[nodiscard]] constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
[[nodiscard]] constexpr float Max(float a, float b, float c, float d) {
    return Max(Max(a, b), Max(c, d));
}
[[nodiscard]] constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
[[nodiscard]] constexpr float Min(float a, float b, float c, float d) {
    return Min(Min(a, b), Min(c, d));
}

[[nodiscard]] constexpr float Sqr(float value) {
    return value * value;
}
[[nodiscard]] inline float Sqrt(float value) {
    return std::sqrt(value);
}
[[nodiscard]] inline float Cos(float rad) {
    return std::cos(rad);
}
[[nodiscard]] inline float Sin(float rad) {
    return std::sin(rad);
}
[[nodiscard]] inline float Acos(float cos) {
    return std::acos(cos);
}
[[nodiscard]] inline float Asin(float sin) {
    return std::asin(sin);
}
[[nodiscard]] inline float Atan(float tan) {
    return std::atan(tan);
}
[[nodiscard]] inline float Atan2(float sin, float cos) {
    return std::atan2(sin, cos);
}

/// The coefficient is not clamped.
[[nodiscard]] constexpr float Lerp(float current, float target, float coefficient) {
    return (target - current) * coefficient + current;
}

/// Moves toward `target` by `step`, without passing it.
[[nodiscard]] float SmoothStep(float current, float target, float step);
/// Turns the short way toward `target` by `step`. The result is not normalized.
[[nodiscard]] float SmoothStepRad(float current, float target, float step);
/// The shortest signed turn, in (-PI, PI].
[[nodiscard]] float DeltaRad(float current, float target);
/// The same angle in [0, TWO_PI).
[[nodiscard]] float NormalizeRad(float rad);

[[nodiscard]] std::string ToInvariantString(float value);
/// A range, as in "10-15".
[[nodiscard]] std::string FromToString(float from, float to);

}  // namespace Corvantis::FloatMathExt
