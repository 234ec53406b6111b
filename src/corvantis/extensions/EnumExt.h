#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/core/Enum.h"
#include "runtime/core/Exception.h"
#include "runtime/core/TypeName.h"

/// Conversions, flag arithmetic and tables for enums over a 32-bit integer. Names and tables need `REFLECT_ENUM`.
namespace Corvantis::EnumExt {

template <class T>
concept Enum = std::is_enum_v<T>;

/// A set of flags of `T`, kept as the enum itself or as its integer.
template <class Value, class T>
concept FlagsOf = std::same_as<Value, T> || std::same_as<Value, int>;

template <Enum T>
[[nodiscard]] constexpr int ToInt(T value) {
    return static_cast<int>(value);
}

template <Enum T>
[[nodiscard]] constexpr uint8_t ToByte(T value) {
    return static_cast<uint8_t>(value);
}

template <Enum T>
[[nodiscard]] constexpr T ToEnum(int value) {
    return static_cast<T>(value);
}

template <Enum TTo, Enum TFrom>
[[nodiscard]] constexpr TTo ToEnum(TFrom value) {
    return ToEnum<TTo>(ToInt(value));
}

/// Reads a declared name or a number.
template <Enum T>
[[nodiscard]] std::optional<T> TryToEnum(std::string_view value) {
    return TryParseEnum<T>(value);
}

template <Enum T>
[[nodiscard]] T ToEnum(std::string_view value) {
    if (const std::optional<T> result = TryToEnum<T>(value)) return *result;
    throw ArgumentException("[ " + std::string(value) + " ] names no constant of " + TypeName<T>() + ".", "value");
}

/// Every bit of `flag` is set, which always holds for a flag of 0.
template <Enum T>
[[nodiscard]] constexpr bool HasIntFlag(FlagsOf<T> auto value, T flag) {
    return (ToInt(flag) & ~static_cast<int>(value)) == 0;
}

template <Enum T>
[[nodiscard]] constexpr bool HasNotIntFlag(FlagsOf<T> auto value, T flag) {
    return !HasIntFlag(value, flag);
}

/// Some bit of `flag` is set, which never holds for a flag of 0.
template <Enum T>
[[nodiscard]] constexpr bool HasIntFlagIntersection(FlagsOf<T> auto value, T flag) {
    return (static_cast<int>(value) & ToInt(flag)) != 0;
}

template <Enum T>
[[nodiscard]] constexpr bool HasNotIntFlagIntersection(FlagsOf<T> auto value, T flag) {
    return !HasIntFlagIntersection(value, flag);
}

template <Enum T, FlagsOf<T> Value>
[[nodiscard]] constexpr Value AddIntFlag(Value value, T flag) {
    return static_cast<Value>(static_cast<int>(value) | ToInt(flag));
}

template <Enum T, FlagsOf<T> Value>
[[nodiscard]] constexpr Value RemoveIntFlag(Value value, T flag) {
    return static_cast<Value>(static_cast<int>(value) & ~ToInt(flag));
}

// The atomic changes all return what the integer held before.

template <Enum T>
int AddIntFlag_Interlocked_ReturnInt(std::atomic<int>& valueInt, T flag) {
    return valueInt.fetch_or(ToInt(flag));
}

template <Enum T>
T AddIntFlag_Interlocked(std::atomic<int>& valueInt, T flag) {
    return ToEnum<T>(AddIntFlag_Interlocked_ReturnInt(valueInt, flag));
}

template <Enum T>
int Interlocked_RemoveIntFlag_ReturnInt(std::atomic<int>& valueInt, T flag) {
    return valueInt.fetch_and(~ToInt(flag));
}

template <Enum T>
T Interlocked_RemoveIntFlag(std::atomic<int>& valueInt, T flag) {
    return ToEnum<T>(Interlocked_RemoveIntFlag_ReturnInt(valueInt, flag));
}

template <Enum T>
int Interlocked_CompareExchangeIntEnum_ReturnInt(std::atomic<int>& location, T value, T comparand) {
    int previous = ToInt(comparand);
    location.compare_exchange_strong(previous, ToInt(value));
    return previous;
}

template <Enum T>
T Interlocked_CompareExchangeIntEnum(std::atomic<int>& location, T value, T comparand) {
    return ToEnum<T>(Interlocked_CompareExchangeIntEnum_ReturnInt(location, value, comparand));
}

template <Enum T>
[[nodiscard]] constexpr T Max(T a, T b) {
    return ToInt(a) > ToInt(b) ? a : b;
}

template <Enum T>
[[nodiscard]] constexpr T Min(T a, T b) {
    return ToInt(a) < ToInt(b) ? a : b;
}

/// The declared values, ascending as unsigned numbers. One declared under two names is listed twice.
template <ReflectedEnum T>
struct EnumValues {
    static constexpr auto VALUES = Runtime::EnumValues<T>();
    static constexpr int ENUM_LENGHT = VALUES.size();
};

/// The declared names, in the order of `EnumValues`.
template <ReflectedEnum T>
struct EnumNames {
    static constexpr int ENUM_LENGHT = EnumValues<T>::ENUM_LENGHT;
    static constexpr auto NAMES = [] {
        std::array<std::string_view, ENUM_LENGHT> names;
        std::ranges::transform(EnumEntries<T>(), names.begin(), &EnumEntry::name);
        return names;
    }();
};

/// Finds a value's position in `EnumValues`. Every call throws for an enum that declares one value under two names.
template <ReflectedEnum T>
class EnumToIndex {
public:
    /// Throws when the value is not declared.
    [[nodiscard]] static int GetIndex(T value) {
        if (const std::optional<int> index = TryGetIndex(value)) return *index;
        throw KeyNotFoundException("[ " + EnumName(value) + " ] is no constant of " + TypeName<T>() + ".");
    }

    [[nodiscard]] static std::optional<int> TryGetIndex(T value) {
        if (HAS_ALIASES) throw DuplicateKeyException(TypeName<T>() + " declares one value under two names.");
        // Most enums count from zero, so that a value is its own position.
        if (const uint32_t own = Order(value); own < VALUES.size() && VALUES[own] == value) return ToInt(value);

        const auto found = std::ranges::lower_bound(VALUES, Order(value), {}, Order);
        if (found == VALUES.end() || *found != value) return std::nullopt;
        return static_cast<int>(found - VALUES.begin());
    }

private:
    static constexpr const auto& VALUES = EnumValues<T>::VALUES;
    static constexpr bool HAS_ALIASES = std::ranges::adjacent_find(VALUES) != VALUES.end();

    static constexpr uint32_t Order(T value) { return static_cast<uint32_t>(value); }
};

}  // namespace Corvantis::EnumExt
