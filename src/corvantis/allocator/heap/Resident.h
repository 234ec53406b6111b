#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <type_traits>

namespace Corvantis::MemoryAllocator {

static_assert(std::endian::native == std::endian::little && sizeof(void*) == 8,
              "Zones are stored as they lie in memory.");

/// A type that can live in a zone: it is moved as bytes, and zones align nothing beyond 4.
template <class T>
concept Resident = std::is_trivially_copyable_v<T> && alignof(T) <= 4;

/// Holds a 64-bit number or an address in a resident record.
template <class T>
class Unaligned {
public:
    Unaligned() = default;
    Unaligned(T value) : _words(std::bit_cast<Words>(value)) {}

    operator T() const { return std::bit_cast<T>(_words); }

    bool operator==(const Unaligned&) const = default;

private:
    using Words = std::array<uint32_t, 2>;

    Words _words{};
};

}  // namespace Corvantis::MemoryAllocator
