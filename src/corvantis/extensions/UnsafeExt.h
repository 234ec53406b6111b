#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

#include "runtime/core/Static.h"

namespace Corvantis {

namespace Internal {

/// Is a constant expression only when `T` has no filler bytes, since those cannot be read in one.
template <class T>
constexpr bool CanReadEveryByte() {
    unsigned sum = 0;
    for (const unsigned char byte : std::bit_cast<std::array<unsigned char, sizeof(T)>>(T{})) sum += byte;
    return sum <= 255 * sizeof(T);
}

/// The standard trait alone would turn away everything that holds a float.
template <class T>
concept WithoutFiller =
    std::is_trivially_copyable_v<T> &&
    (std::has_unique_object_representations_v<T> || requires { typename std::bool_constant<CanReadEveryByte<T>()>; });

}  // namespace Internal

/// Raw facts about types and raw access to their storage. Nothing here checks for null.
namespace UnsafeExt {

template <class T>
[[nodiscard]] constexpr int SizeOf() {
    return sizeof(T);
}

template <class T>
[[nodiscard]] constexpr int AlignOf() {
    return alignof(T);
}

template <class T>
[[nodiscard]] T& AsRef(void* ptr) {
    return *static_cast<T*>(ptr);
}

template <class T>
[[nodiscard]] void* AsPointer(T& value) {
    return std::addressof(value);
}

/// The same storage as a base, as the derived type that it really has, or as an integer of the other signedness.
/// For any other pair that would be undefined: copy with `std::bit_cast`.
template <class T, class T1>
[[nodiscard]] T1& As(T& value) {
    if constexpr (std::integral<T>) {
        static_assert(std::same_as<std::make_unsigned_t<T>, std::make_unsigned_t<T1>>);
        return reinterpret_cast<T1&>(value);
    } else {
        return static_cast<T1&>(value);
    }
}

/// Compares bit for bit, so 0 and -0 differ and a NaN equals itself. A type that has filler bytes or owns something
/// has no meaningful bits, and is compared with its `==`.
template <class T>
[[nodiscard]] bool IsEquals(const T& a, const T& b) {
    if constexpr (std::is_empty_v<T>) {
        return true;
    } else if constexpr (Internal::WithoutFiller<T>) {
        return std::memcmp(std::addressof(a), std::addressof(b), sizeof(T)) == 0;
    } else {
        return a == b;
    }
}

/// Whether every bit is zero; where `IsEquals` uses `==`, whether it equals `T{}`.
template <class T>
[[nodiscard]] bool IsDefault(const T& value) {
    if constexpr (Internal::WithoutFiller<T>) {
        return IsEquals(value, std::bit_cast<T>(std::array<unsigned char, sizeof(T)>{}));
    } else {
        return IsEquals(value, T{});
    }
}

/// The distance in bytes, negative when `to` lies first. Each end is a pointer, or an object that stands for its
/// address.
[[nodiscard]] int64_t Offset(const auto& from, const auto& to) {
    const auto addressOf = []<class T>(const T& place) {
        if constexpr (std::is_pointer_v<T>) {
            return reinterpret_cast<intptr_t>(place);
        } else {
            return reinterpret_cast<intptr_t>(std::addressof(place));
        }
    };
    return addressOf(to) - addressOf(from);
}

/// Multiplies by 33 and adds, from the last byte to the first.
[[nodiscard]] inline uint32_t Hash(const void* ptr, int bytes) {
    uint32_t hash = 5381;
    for (int i = bytes; i > 0; --i) hash = hash * 33 + static_cast<const uint8_t*>(ptr)[i - 1];
    return hash;
}

}  // namespace UnsafeExt

template <class T>
struct TSize {
    static constexpr int size = UnsafeExt::SizeOf<T>();
    static constexpr uint32_t uSize = size;
};

template <class T>
struct TAlign {
    static constexpr int align = UnsafeExt::AlignOf<T>();
};

/// One shared `T` to refer to where an entry is missing. Whoever gets it can write to it, so reset it where that
/// matters.
template <class T>
struct TDefaultValue {
    [[nodiscard]] static T& Value() { return Static<T, TDefaultValue>(); }
};

}  // namespace Corvantis
