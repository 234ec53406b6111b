#pragma once

#include <array>
#include <bit>
#include <mutex>
#include <type_traits>
#include <vector>

#include "runtime/core/SharedArray.h"

inline namespace Runtime {

/// Reuses arrays of the lengths 16, 32, … 2^20. Any thread may use it.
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
    [[nodiscard]] SharedArray<T> Rent(int length) {
        if (length == 0) return SharedArray<T>::Empty();
        if (length < 0 || length > MAX_LENGTH) return SharedArray<T>(length);

        const int bucket = BucketOf(length);
        {
            const std::scoped_lock lock(_mutex);
            if (auto& idle = _idle[bucket]; !idle.empty()) {
                SharedArray<T> array = std::move(idle.back());
                idle.pop_back();
                return array;
            }
        }
        return SharedArray<T>(MIN_LENGTH << bucket);
    }

    /// Takes a rented array back. Elements that own something are always reset, so that the pool keeps nothing alive.
    void Return(SharedArray<T> array, bool clear = false) {
        if (!array) throw ArgumentNullException("array");
        if (array.Length() == 0 || array.Length() > MAX_LENGTH) return;

        const int bucket = BucketOf(array.Length());
        if (array.Length() != MIN_LENGTH << bucket) {
            throw ArgumentException("The array does not come from the pool.", "array");
        }
        if (clear || !std::is_trivially_destructible_v<T>) {
            for (T& item : array) item = T();
        }

        const std::scoped_lock lock(_mutex);
        if (_idle[bucket].size() < MAX_IDLE_PER_LENGTH) _idle[bucket].push_back(std::move(array));
    }

private:
    static constexpr size_t MAX_IDLE_PER_LENGTH = 256;

    static constexpr int BucketOf(int length) { return std::bit_width(static_cast<unsigned>(length - 1) / MIN_LENGTH); }

    std::mutex _mutex;
    std::array<std::vector<SharedArray<T>>, std::bit_width(unsigned{MAX_LENGTH / MIN_LENGTH})> _idle;
};

}  // namespace Runtime
