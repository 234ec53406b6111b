#pragma once

#include <algorithm>
#include <utility>

#include "corvantis/collections/ArrayExt.h"

namespace Corvantis {

/// A double-ended ring on a pooled array, whose length may exceed the one asked for.
/// A plain add to a full ring drops the element at the other end; the `AndExpand` forms grow instead.
template <class T>
class CircularBuffer {
public:
    explicit CircularBuffer(int bufferLength) : CircularBuffer(bufferLength, bufferLength) {}
    CircularBuffer(int bufferLength, int expandStep)
        : _buffer(Internal::TakeArray<T>(bufferLength, true)), _expandStep(std::max(expandStep, 1)) {}
    CircularBuffer(const CircularBuffer&) = delete;
    CircularBuffer& operator=(const CircularBuffer&) = delete;
    ~CircularBuffer() { Dispose(); }

    /// Gives the storage back early.
    void Dispose() { Internal::ReleaseArray(_buffer, true, false); }

    [[nodiscard]] int Length() const { return _length; }
    [[nodiscard]] int Capacity() const { return _buffer.Length(); }
    [[nodiscard]] bool IsEmpty() const { return _length == 0; }
    [[nodiscard]] bool IsFull() const { return _length == Capacity(); }

    // Where the ends lie in the storage. In an empty ring, the last is just before the first.
    [[nodiscard]] int FirstBufferIndex() const { return _firstIndex; }
    [[nodiscard]] int LastBufferIndex() const { return BufferIndex(_length + Capacity() - 1); }

    // These do not check the length: past the elements, they give whatever the slot holds.
    [[nodiscard]] T First() const { return _buffer[_firstIndex]; }
    [[nodiscard]] T Last() const { return _buffer[LastBufferIndex()]; }
    T& operator[](int index) { return _buffer[BufferIndex(index)]; }
    const T& operator[](int index) const { return _buffer[BufferIndex(index)]; }

    void AddLast(T toAdd) {
        (*this)[_length] = std::move(toAdd);
        if (IsFull()) {
            _firstIndex = BufferIndex(1);
        } else {
            ++_length;
        }
    }

    void AddFirst(T toAdd) {
        const int position = BufferIndex(Capacity() - 1);
        _buffer[position] = std::move(toAdd);
        _firstIndex = position;
        if (!IsFull()) ++_length;
    }

    void AddLastAndExpand(T toAdd) {
        ExpandIfFull();
        AddLast(std::move(toAdd));
    }

    void AddFirstAndExpand(T toAdd) {
        ExpandIfFull();
        AddFirst(std::move(toAdd));
    }

    /// Throws when the ring is empty.
    T RemoveFirst() {
        T removed = Take(0);
        _firstIndex = BufferIndex(1);
        return removed;
    }

    /// Throws when the ring is empty.
    T RemoveLast() { return Take(_length - 1); }

    // From an empty ring, these give the default value.
    bool TryRemoveFirst(T& value) { return TryRemove(&CircularBuffer::RemoveFirst, value); }
    bool TryRemoveLast(T& value) { return TryRemove(&CircularBuffer::RemoveLast, value); }

    /// Never shrinks. After growth the first element lies at the start of the storage.
    void ExpandCapacity(int newCapacity) {
        if (newCapacity <= Capacity()) return;
        const int oldCapacity = Capacity();
        ArrayExt::Expand_WithPool(_buffer, newCapacity);
        std::rotate(_buffer.begin(), _buffer.begin() + _firstIndex, _buffer.begin() + oldCapacity);
        _firstIndex = 0;
    }

private:
    /// Without storage there is no position to wrap to, and any slot access throws.
    [[nodiscard]] int BufferIndex(int index) const { return Capacity() > 0 ? (_firstIndex + index) % Capacity() : -1; }

    void ExpandIfFull() {
        if (IsFull()) ExpandCapacity(Capacity() + _expandStep);
    }

    T Take(int index) {
        if (IsEmpty()) throw InvalidOperationException("The buffer is empty.");
        T taken = std::move((*this)[index]);
        --_length;
        return taken;
    }

    bool TryRemove(T (CircularBuffer::*remove)(), T& value) {
        const bool hasElement = !IsEmpty();
        value = hasElement ? (this->*remove)() : T();
        return hasElement;
    }

    SharedArray<T> _buffer;
    int _firstIndex = 0;
    int _length = 0;
    int _expandStep;
};

}  // namespace Corvantis
