#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>

#include "runtime/core/Exception.h"

inline namespace Runtime {

/// A block of fixed length, held by handle: copies share the elements and compare by identity.
/// The default is null, which is not the same as empty; it has length 0 and nothing to walk.
template <class T>
class SharedArray {
public:
    SharedArray() = default;
    SharedArray(std::nullptr_t) {}
    /// `length` value-initialized elements.
    explicit SharedArray(int length) : _length(length) {
        if (length < 0) throw OutOfRangeException("An array cannot have a negative length.");
        _items = std::shared_ptr<T[]>(new T[static_cast<size_t>(length)]());
    }

    /// `length` value-initialized elements, the first at a multiple of `alignment` bytes, a power of two.
    [[nodiscard]] static SharedArray Aligned(int length, size_t alignment) {
        if (length < 0) throw OutOfRangeException("An array cannot have a negative length.");
        alignment = std::max(alignment, alignof(T));
        const size_t bytes = sizeof(T) * static_cast<size_t>(length);
        size_t space = bytes + alignment - 1;
        // From plain `operator new`, so that whatever counts allocations still sees this one.
        void* const block = ::operator new(space);
        void* start = block;
        T* const items = static_cast<T*>(std::align(alignment, bytes, start, space));
        try {
            std::uninitialized_value_construct_n(items, length);
        } catch (...) {
            ::operator delete(block);
            throw;
        }
        SharedArray array;
        array._items = std::shared_ptr<T[]>(items, [block, length](T* first) {
            std::destroy_n(first, length);
            ::operator delete(block);
        });
        array._length = length;
        return array;
    }

    SharedArray(const SharedArray&) = default;
    SharedArray(SharedArray&& other) noexcept
        : _items(std::move(other._items)), _length(std::exchange(other._length, 0)) {}
    SharedArray& operator=(SharedArray other) noexcept {
        std::swap(_items, other._items);
        std::swap(_length, other._length);
        return *this;
    }

    /// A new array with copies of `items`.
    [[nodiscard]] static SharedArray From(std::span<const T> items) {
        SharedArray array(static_cast<int>(items.size()));
        std::ranges::copy(items, array.begin());
        return array;
    }
    [[nodiscard]] static SharedArray Of(std::initializer_list<T> items) { return From({items.begin(), items.size()}); }

    /// The one empty array of this element type.
    [[nodiscard]] static const SharedArray& Empty() {
        static const auto* const empty = new SharedArray(0);
        return *empty;
    }

    explicit operator bool() const { return _items != nullptr; }
    [[nodiscard]] int Length() const { return _length; }
    /// Whether another handle refers to the same elements.
    [[nodiscard]] bool IsShared() const { return _items.use_count() > 1; }

    T& operator[](int index) const {
        CheckIndex(index, _length);
        return _items.get()[index];
    }

    [[nodiscard]] T* data() const { return _items.get(); }
    [[nodiscard]] size_t size() const { return static_cast<size_t>(_length); }
    [[nodiscard]] T* begin() const { return data(); }
    [[nodiscard]] T* end() const { return data() + _length; }

    bool operator==(const SharedArray& other) const { return _items == other._items; }

private:
    std::shared_ptr<T[]> _items;
    int _length = 0;
};

}  // namespace Runtime
