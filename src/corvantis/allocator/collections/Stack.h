/*
 * Stores the elements from slot 0 up, so `_count` is both the number of elements and the index of
 * the next free slot. Push makes room when the array is full and then writes through PushNoChecks,
 * which tests nothing itself. Pop reads through Peek, whose check throws on an empty stack before
 * the count is lowered.
 */
#pragma once

#include "corvantis/allocator/heap/E.h"
#include "corvantis/allocator/memory/MemArray.h"
#include "runtime/core/Convert.h"

namespace Corvantis::MemoryAllocator {

/// A last-in, first-out stack in allocator memory, walked from the bottom. The default is empty.
template <class T>
class Stack : public Enumerable<Stack<T>> {
public:
    static constexpr bool HOLDS_ADDRESS = true;

    Stack() = default;
    /// Each growth multiplies the capacity by twice the grow factor.
    Stack(Allocator& allocator, int32_t capacity, uint8_t growFactor = 1)
        : _array(allocator, capacity, ClearOptions::ClearMemory, growFactor) {}

    [[nodiscard]] bool IsCreated() const { return _array.IsCreated(); }
    [[nodiscard]] int32_t Count() const { return _count; }
    [[nodiscard]] int32_t ElementSize() const { return _array.ElementSize(); }
    [[nodiscard]] int32_t GetReservedSizeInBytes() const { return _array.GetReservedSizeInBytes(); }
    [[nodiscard]] Allocator& GetAllocator() const { return _array.GetAllocator(); }
    [[nodiscard]] T* GetValuePtr(const Allocator& allocator) const { return _array.GetValuePtr(allocator); }
    [[nodiscard]] T* GetValuePtr() const { return _array.GetValuePtr(); }
    [[nodiscard]] RunPlaces<T> GetPlaces(const Allocator& allocator) const {
        return _array.GetPlaces(allocator, _count);
    }

    // `item` is a copy, so an element of this same stack can be pushed even when growth moves the
    // storage.
    void Push(Allocator& allocator, T item) {
        // Asks for 4 slots when there are none, and otherwise for double, such as 8 from 4. The
        // doubling is done in 64 bits, so it cannot overflow before it is narrowed.
        if (_count == _array.Length())
            _array.Resize(allocator, _count == 0 ? DEFAULT_CAPACITY : Narrow<int32_t>(2 * int64_t{_count}));
        // The address is taken after the resize, because an earlier one could point into the old
        // storage.
        PushNoChecks(item, _array.GetValuePtr(allocator, _count));
    }

    /// `ptr` is the address of slot `Count`, which must exist.
    void PushNoChecks(const T& item, T* ptr) {
        *ptr = item;
        ++_count;
    }

    /// Both throw when it is empty.
    [[nodiscard]] T Peek(const Allocator& allocator) const {
        E::IS_EMPTY(_count);
        return _array.Item(allocator, _count - 1);
    }

    T Pop(Allocator& allocator) {
        const T item = Peek(allocator);
        _array.Clear(allocator, --_count, 1);
        return item;
    }

    /// Searches from the top.
    [[nodiscard]] bool Contains(const Allocator& allocator, const auto& item) const {
        for (int32_t index = _count - 1; index >= 0; --index) {
            if (item == _array.Item(allocator, index)) return true;
        }
        return false;
    }

    void Clear() { _count = 0; }
    void Dispose(Allocator& allocator) { std::exchange(*this, {})._array.Dispose(allocator); }

private:
    static constexpr int32_t DEFAULT_CAPACITY = 4;

    MemArray<T> _array;
    int32_t _count = 0;
    [[maybe_unused]] uint32_t _padding = 0;
};

}  // namespace Corvantis::MemoryAllocator
