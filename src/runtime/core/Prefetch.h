#pragma once

#include <cstddef>
#include <cstdint>

inline namespace Runtime {

/// The unit in which the processor moves memory into its caches.
constexpr size_t CACHE_LINE = 64;

/// Asks the processor to start loading the bytes from `start` to `start + length`, so that a loop that reaches them a
/// few steps later finds them at hand. A loop that walks one store and looks its elements up in others, in other
/// orders, waits for each of those loads in turn; asking ahead lets several overlap. Changes nothing else.
inline void Prefetch(const void* start, size_t length) {
    const uintptr_t first = reinterpret_cast<uintptr_t>(start);
    for (uintptr_t line = first & ~uintptr_t{CACHE_LINE - 1}; line < first + length; line += CACHE_LINE)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

template <class T>
void Prefetch(const T& value) {
    Prefetch(&value, sizeof(T));
}

}  // namespace Runtime
