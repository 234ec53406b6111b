#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "runtime/core/Exception.h"

/// Conversions and sums that C++ leaves undefined at their edges. Never cast a float to an integer directly.
inline namespace Runtime {

/// Drops the fraction. NaN and values that do not fit give the lowest `Integer`.
template <std::integral Integer = int, std::floating_point Float>
[[nodiscard]] constexpr Integer Truncate(Float value) {
    using Limits = std::numeric_limits<Integer>;
    // The maximum itself is not exact in a float; the power of two above it is.
    constexpr Float LIMIT = static_cast<Float>(Limits::max() / 2 + 1) * 2;
    return value >= static_cast<Float>(Limits::min()) && value < LIMIT ? static_cast<Integer>(value) : Limits::min();
}

/// Drops the fraction. Values that do not fit give the nearer limit, NaN gives 0.
template <std::integral Integer = int, std::floating_point Float>
[[nodiscard]] constexpr Integer Saturate(Float value) {
    if (value != value) return 0;
    if (value >= static_cast<Float>(std::numeric_limits<Integer>::max())) return std::numeric_limits<Integer>::max();
    return Truncate<Integer>(value);
}

/// Converts between integers, and throws when the value does not fit.
template <std::integral To, std::integral From>
[[nodiscard]] constexpr To Narrow(From value) {
    if (!std::in_range<To>(value)) throw OutOfRangeException("The number does not fit its type.");
    return static_cast<To>(value);
}

template <std::integral Integer>
[[nodiscard]] constexpr Integer WrappingAdd(Integer a, std::type_identity_t<Integer> b) {
    return static_cast<Integer>(static_cast<unsigned long long>(a) + static_cast<unsigned long long>(b));
}

template <std::integral Integer>
[[nodiscard]] constexpr Integer WrappingSubtract(Integer a, std::type_identity_t<Integer> b) {
    return static_cast<Integer>(static_cast<unsigned long long>(a) - static_cast<unsigned long long>(b));
}

template <std::integral Integer>
[[nodiscard]] constexpr Integer WrappingMultiply(Integer a, std::type_identity_t<Integer> b) {
    return static_cast<Integer>(static_cast<unsigned long long>(a) * static_cast<unsigned long long>(b));
}

/// An integer type all of whose values `Integer` holds too. A wider operand would be cut to `Integer` before a check
/// could see it, so the checked and saturating sums take only these: convert a wider one with `Narrow` first.
template <class Operand, class Integer>
concept NarrowerThan = std::integral<Operand> && std::in_range<Integer>(std::numeric_limits<Operand>::min()) &&
                       std::in_range<Integer>(std::numeric_limits<Operand>::max());

/// The sum, or none where it does not fit.
template <std::integral Integer, NarrowerThan<Integer> Operand>
[[nodiscard]] constexpr std::optional<Integer> CheckedAdd(Integer a, Operand b) {
    Integer sum{};
    if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
    return sum;
}

/// The product, or none where it does not fit.
template <std::integral Integer, NarrowerThan<Integer> Operand>
[[nodiscard]] constexpr std::optional<Integer> CheckedMultiply(Integer a, Operand b) {
    Integer product{};
    if (__builtin_mul_overflow(a, b, &product)) return std::nullopt;
    return product;
}

/// The sum, held at the nearer limit where it does not fit.
template <std::integral Integer, NarrowerThan<Integer> Operand>
[[nodiscard]] constexpr Integer SaturatingAdd(Integer a, Operand b) {
    using Limits = std::numeric_limits<Integer>;
    return CheckedAdd(a, b).value_or(b > 0 ? Limits::max() : Limits::min());
}

/// The product, held at the nearer limit where it does not fit.
template <std::integral Integer, NarrowerThan<Integer> Operand>
[[nodiscard]] constexpr Integer SaturatingMultiply(Integer a, Operand b) {
    using Limits = std::numeric_limits<Integer>;
    return CheckedMultiply(a, b).value_or((a < 0) != (b < 0) ? Limits::min() : Limits::max());
}

/// The size of a standard container as the signed number that our indexes are.
template <class Container>
[[nodiscard]] constexpr int CountOf(const Container& container) {
    return static_cast<int>(std::size(container));
}

}  // namespace Runtime
