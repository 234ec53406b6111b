#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Corvantis::MemoryAllocator {

/// A hash that is the same in every process, since it is stored: the type's `GetHashCode`, a small integer itself, or
/// else a hash of the bytes.
template <class T>
[[nodiscard]] int32_t StableHash(const T& value) {
    if constexpr (requires { value.GetHashCode(); }) {
        return value.GetHashCode();
    } else if constexpr ((std::is_integral_v<T> || std::is_enum_v<T>) && sizeof(T) <= sizeof(int32_t)) {
        return static_cast<int32_t>(value);
    } else {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        uint32_t hash = 2166136261;
        for (size_t i = 0; i < sizeof(T); ++i) hash = (hash ^ bytes[i]) * 16777619;
        return static_cast<int32_t>(hash);
    }
}

/// Mixes numbers into one stable hash.
[[nodiscard]] constexpr int32_t CombineHashes(auto... values) {
    uint32_t hash = 17;
    ((hash = hash * 486187739 + static_cast<uint32_t>(values)), ...);
    return static_cast<int32_t>(hash);
}

template <class T>
[[nodiscard]] bool BytesEqual(const T& left, const T& right) {
    return std::memcmp(&left, &right, sizeof(T)) == 0;
}

/// The table sizes of the hash collections.
namespace HashHelpers {

inline constexpr int32_t HASH_PRIME = 101;
inline constexpr int32_t MAX_PRIME_ARRAY_LENGTH = 2146435069;

[[nodiscard]] bool IsPrime(int32_t candidate);
[[nodiscard]] int32_t GetMinPrime();
/// A prime of at least `min`.
[[nodiscard]] int32_t GetPrime(int32_t min);
/// A prime of at least twice `oldSize`, up to `MAX_PRIME_ARRAY_LENGTH`.
[[nodiscard]] int32_t ExpandPrime(int32_t oldSize);

// The same over two tables of powers of two less one. They throw beyond 1073741823.

[[nodiscard]] uint32_t GetCapacity(uint32_t min);
[[nodiscard]] uint32_t GetCapacitySmall(uint32_t min);
[[nodiscard]] uint32_t ExpandCapacity(uint32_t oldSize);
[[nodiscard]] uint32_t ExpandCapacitySmall(uint32_t oldSize);

}  // namespace HashHelpers

namespace Helpers {

/// The lowest power of two that is at least `n`: 0 for none or less, and negative above 2^30.
[[nodiscard]] int32_t NextPot(int32_t n);

}  // namespace Helpers
}  // namespace Corvantis::MemoryAllocator
