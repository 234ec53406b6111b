#pragma once

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>

#include "runtime/core/Convert.h"

namespace Corvantis::IntMathExt {

/// The shift that brings the top bit of a 32-bit integer to the bottom.
inline constexpr int FIRST_TO_LAST_SHIFT = 31;

/// Never 0: zero gives 1.
[[nodiscard]] constexpr int Sign(int value) {
    return value < 0 ? -1 : 1;
}
[[nodiscard]] constexpr bool IsEven(int value) {
    return (value & 1) == 0;
}
[[nodiscard]] constexpr bool IsOdd(int value) {
    return !IsEven(value);
}

/// A negative power gives 0, unless `value` is 1 or -1.
[[nodiscard]] inline int Pow(int value, int power) {
    return Truncate(std::pow(value, power));
}
[[nodiscard]] inline float Sqrt(int v) {
    return std::sqrt(static_cast<float>(v));
}

[[nodiscard]] constexpr uint16_t Max(uint16_t a, uint16_t b) {
    return a > b ? a : b;
}
/// A larger `b` is cut to its low 16 bits.
[[nodiscard]] constexpr uint16_t Max(uint16_t a, int b) {
    return b < a ? a : static_cast<uint16_t>(b);
}
[[nodiscard]] constexpr uint32_t Max(uint32_t a, uint32_t b) {
    return a > b ? a : b;
}
[[nodiscard]] constexpr int Max(int a, int b) {
    return a > b ? a : b;
}
[[nodiscard]] constexpr uint32_t Min(uint32_t a, uint32_t b) {
    return a < b ? a : b;
}
[[nodiscard]] constexpr int Min(int a, int b) {
    return a < b ? a : b;
}

/// True for 0 as well.
[[nodiscard]] constexpr bool IsPowerOfTwo(int v) {
    return (v & WrappingSubtract(v, 1)) == 0;
}

[[nodiscard]] constexpr int LeadingZeroCount(std::unsigned_integral auto x) {
    return std::countl_zero(x);
}
[[nodiscard]] constexpr int TrailingZeroCount(std::unsigned_integral auto x) {
    return std::countr_zero(x);
}
[[nodiscard]] constexpr int CountBits(std::unsigned_integral auto x) {
    return std::popcount(x);
}

}  // namespace Corvantis::IntMathExt
