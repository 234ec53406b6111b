#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace Corvantis {

enum class ClearOptions : int32_t { ClearMemory, UninitializedMemory };

/// Raw blocks on the heap, for allocators. Sizes are in bytes, the source comes before the destination, and the
/// caller answers for every range and frees every block.
namespace MemoryExt {

template <class T>
concept Plain = std::is_trivially_copyable_v<T>;

/// Not cleared, and aligned at least for any scalar. Null when the heap refuses, and for a negative size.
/// A build with assertions throws for an alignment that is no positive power of two.
[[nodiscard]] void* MemAlloc(int64_t size, int align = 1);

/// Why a block of `size` bytes was refused.
[[noreturn]] void ThrowAllocationFailure(int64_t size);

/// `size` counts bytes, not elements.
template <Plain T>
[[nodiscard]] T* MemAlloc(int64_t size = sizeof(T)) {
    return static_cast<T*>(MemAlloc(size, alignof(T)));
}

inline void MemFree(void* memory) {
    std::free(memory);
}

// The C functions forbid a null address even for no bytes, which an empty array is entitled to.

inline void MemSet(void* destination, uint8_t value, int64_t size) {
    if (size != 0) std::memset(destination, value, size);
}

inline void MemClear(void* destination, int64_t size) {
    MemSet(destination, 0, size);
}

/// The ranges must not overlap.
inline void MemCopy(const void* source, void* destination, int64_t size) {
    if (size != 0) std::memcpy(destination, source, size);
}

inline void MemMove(const void* source, void* destination, int64_t size) {
    if (size != 0) std::memmove(destination, source, size);
}

inline void MemSwap(void* a, void* b, int64_t size) {
    std::swap_ranges(static_cast<std::byte*>(a), static_cast<std::byte*>(a) + size, static_cast<std::byte*>(b));
}

/// Writes `count` copies of the one element at `source`, which may be among them.
template <Plain T>
void MemFill(const T* source, void* destination, int count) {
    for (int i = 0; i < count; ++i) MemMove(source, static_cast<std::byte*>(destination) + i * sizeof(T), sizeof(T));
}

/// Throws when the heap refuses, also for a negative length.
template <Plain T>
[[nodiscard]] T* MakeArray(int length, bool clearMemory = true) {
    const int64_t size = int64_t{length} * int64_t{sizeof(T)};
    T* array = MemAlloc<T>(size);
    if (!array) ThrowAllocationFailure(size);
    if (clearMemory) MemClear(array, size);
    return array;
}

/// Only element 0 is written, unless the rest is cleared.
template <Plain T>
[[nodiscard]] T* MakeArray(const T& firstElement, std::same_as<int> auto length, bool clearMemory = false) {
    T* array = MakeArray<T>(length, clearMemory);
    MemFill(&firstElement, array, std::min(length, 1));
    return array;
}

/// Moves an array of pointers to a new block and frees the old one. The added slots are not cleared.
template <class T>
void ResizeArray(T**& arr, int length, int newLength) {
    T** grown = MakeArray<T*>(newLength, false);
    if (arr) MemCopy(arr, grown, int64_t{length} * int64_t{sizeof(T*)});
    MemFree(arr);
    arr = grown;
}

/// Grows to exactly `newLength`, with the added elements zero; never shrinks. Without `free` the old block stays.
template <Plain T>
void ResizeArray(T*& arr, uint32_t& length, uint32_t newLength, bool free = true) {
    if (length >= newLength) return;
    const int64_t size = int64_t{newLength} * int64_t{sizeof(T)};
    T* grown = MemAlloc<T>(size);
    if (!grown) ThrowAllocationFailure(size);
    MemClear(grown, size);
    if (arr) MemCopy(arr, grown, int64_t{length} * int64_t{sizeof(T)});
    if (free) MemFree(arr);
    arr = grown;
    length = newLength;
}

/// Rounds up to a multiple of the alignment; 0 leaves the size as it is.
[[nodiscard]] constexpr int Align(int size, int alignmentPowerOfTwo) {
    if (alignmentPowerOfTwo == 0) return size;
    const uint32_t mask = static_cast<uint32_t>(alignmentPowerOfTwo) - 1;
    return static_cast<int>((static_cast<uint32_t>(size) + mask) & ~mask);
}

}  // namespace MemoryExt
}  // namespace Corvantis
