#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <mutex>
#include <new>
#include <span>
#include <type_traits>
#include <vector>

#include "runtime/core/Prefetch.h"
#include "runtime/core/SharedArray.h"

inline namespace Runtime {

/// Reuses arrays of the lengths 16, 32, … 2^20. Any thread may use it.
/// The arrays it makes begin on a cache line, so that the copy of a growth and a clearing move whole lines: with the
/// 16-byte start of a plain allocation, every 64-byte move of a copy split two lines.
template <class T>
class ArrayPool {
public:
    static constexpr int MIN_LENGTH = 16;
    static constexpr int MAX_LENGTH = 1 << 20;

    [[nodiscard]] static ArrayPool& Shared() {
        static auto* const pool = new ArrayPool();
        return *pool;
    }

    /// An array of at least `length` elements. Plain data in it is whatever its last holder left there.
    [[nodiscard]] SharedArray<T> Rent(int length) { return Rent(length, 0); }

    /// The same, for a caller that writes the first `overwritten` slots at once: what is owed to them of a clearing
    /// that the pool has put off is skipped.
    [[nodiscard]] SharedArray<T> Rent(int length, int overwritten) {
        if (length == 0) return SharedArray<T>::Empty();
        if (length < 0 || length > MAX_LENGTH) return SharedArray<T>(length);

        const int bucket = BucketOf(length);
        Idle idle;
        {
            const std::scoped_lock lock(_mutex);
            if (auto& arrays = _idle[bucket]; !arrays.empty()) {
                idle = std::move(arrays.back());
                arrays.pop_back();
            }
        }
        if (!idle.array) return SharedArray<T>::Aligned(MIN_LENGTH << bucket, CACHE_LINE);
        if (idle.owesClearing) {
            for (T& item : std::span(idle.array).subspan(std::clamp(overwritten, 0, idle.array.Length()))) item = T();
        }
        return std::move(idle.array);
    }

    /// Takes a rented array back. Elements that own something are always reset, so that the pool keeps nothing alive.
    void Return(SharedArray<T> array, bool clear = false) {
        if (!array) throw ArgumentNullException("array");
        if (array.Length() == 0 || array.Length() > MAX_LENGTH) return;

        const int bucket = BucketOf(array.Length());
        if (array.Length() != MIN_LENGTH << bucket) {
            throw ArgumentException("The array does not come from the pool.", "array");
        }
        // Plain data that nobody else holds can be seen again only through a rent, so its clearing waits for that:
        // a list that grows into the array overwrites its front anyway, and the rest is written just before use.
        const bool owesClearing = clear && std::is_trivially_destructible_v<T> && !array.IsShared();
        if ((clear && !owesClearing) || !std::is_trivially_destructible_v<T>) {
            for (T& item : array) item = T();
        }

        const std::scoped_lock lock(_mutex);
        if (_idle[bucket].size() >= MAX_IDLE_PER_LENGTH) return;
        // Keeping it only saves a later allocation. A growth has handed its array over before this point, so a
        // failure here must not reach it.
        try {
            _idle[bucket].push_back({std::move(array), owesClearing});
        } catch (const std::bad_alloc&) {
        }
    }

private:
    static constexpr size_t MAX_IDLE_PER_LENGTH = 256;

    static constexpr int BucketOf(int length) { return std::bit_width(static_cast<unsigned>(length - 1) / MIN_LENGTH); }

    struct Idle {
        SharedArray<T> array;
        /// Given back to be cleared, which is done when it is rented.
        bool owesClearing = false;
    };

    std::mutex _mutex;
    std::array<std::vector<Idle>, std::bit_width(unsigned{MAX_LENGTH / MIN_LENGTH})> _idle;
};

}  // namespace Runtime
