/*
 * Keeps the elements in one array used as a circle: they go in at the tail index and come out at
 * the head index, and both wrap at the capacity. The indexes are equal both when the queue is
 * empty and when it is full, so only the count tells these apart. Dequeue reads through Peek,
 * whose check stops an empty queue before anything changes.
 */
#pragma once

#include "corvantis/allocator/heap/E.h"
#include "corvantis/allocator/memory/MemArray.h"
#include "runtime/core/Convert.h"

namespace Corvantis::MemoryAllocator {

/// A first-in, first-out ring in allocator memory, walked from the oldest element. The default is empty.
template <class T>
class Queue : public Enumerable<Queue<T>> {
public:
    static constexpr bool HOLDS_ADDRESS = true;

    Queue() = default;
    Queue(Allocator& allocator, int32_t capacity) : _array(allocator, capacity) {}

    [[nodiscard]] bool IsCreated() const { return _array.IsCreated(); }
    [[nodiscard]] int32_t HeadIndex() const { return _headIndex; }
    [[nodiscard]] int32_t Count() const { return _count; }
    [[nodiscard]] int32_t Capacity() const { return _array.Length(); }
    [[nodiscard]] int32_t ElementSize() const { return _array.ElementSize(); }
    [[nodiscard]] Allocator& GetAllocator() const { return _array.GetAllocator(); }
    /// Of slot 0, which need not be the head.
    [[nodiscard]] T* GetValuePtr(const Allocator& allocator) const { return _array.GetValuePtr(allocator); }
    [[nodiscard]] T* GetValuePtr() const { return _array.GetValuePtr(); }

    [[nodiscard]] RunPlaces<T> GetPlaces(const Allocator& allocator) const {
        return {_array.innerArray.GetValuePtr(allocator), ElementSize(), _count, _headIndex, Capacity()};
    }

    void Enqueue(Allocator& allocator, T item) {
        // Must come before the modulo below, which would divide by zero for a queue without
        // storage.
        if (_count == Capacity()) Grow(allocator);
        _array.Item(allocator, _tailIndex) = item;
        _tailIndex = (_tailIndex + 1) % Capacity();
        ++_count;
    }

    /// Both throw when it is empty.
    [[nodiscard]] T Peek(const Allocator& allocator) const {
        E::IS_EMPTY(_count);
        return _array.Item(allocator, _headIndex);
    }

    T Dequeue(Allocator& allocator) {
        const T item = Peek(allocator);
        _array.Clear(allocator, _headIndex, 1);
        _headIndex = (_headIndex + 1) % Capacity();
        --_count;
        return item;
    }

    [[nodiscard]] bool Contains(const Allocator& allocator, const auto& item) const {
        return this->PositionOf(allocator, item) >= 0;
    }

    void Clear() { _headIndex = _tailIndex = _count = 0; }
    void Dispose(Allocator& allocator) { std::exchange(*this, {})._array.Dispose(allocator); }

private:
    static constexpr int32_t MINIMUM_GROW = 4;

    void Grow(Allocator& allocator) {
        // Asks for 4 slots from 0, 8 from 4 and 16 from 8. The sum is made in 64 bits, so it
        // cannot overflow before it is narrowed.
        _array.Resize(allocator, Narrow<int32_t>(int64_t{Capacity()} + std::max(Capacity(), MINIMUM_GROW)), 1);
        T* slots = GetValuePtr(allocator);
        // The array was full, so the first `_count` slots are the whole old ring. With head 3 and
        // slots b c d a, this gives a b c d, and the tail becomes 4, the first new slot.
        std::rotate(slots, slots + _headIndex, slots + _count);
        _headIndex = 0;
        _tailIndex = _count;
    }

    MemArray<T> _array;
    int32_t _headIndex = 0;
    int32_t _tailIndex = 0;
    int32_t _count = 0;
    [[maybe_unused]] uint32_t _padding = 0;
};

}  // namespace Corvantis::MemoryAllocator
