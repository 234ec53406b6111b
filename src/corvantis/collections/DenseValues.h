#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "corvantis/collections/ArrayExt.h"

namespace Corvantis {

/// The packed values of a sparse set, by position; the first `Count` slots are in use. The set hands it out as a
/// constant, through which the values can still be written, as through a span.
///
/// The slots lie in pages that never move, so references survive growth. A removal does move the last value.
template <class T>
class DenseValues {
public:
    /// Reads the count at every step, like `IndexIterator`, but looks a page up only on entering it.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const DenseValues& values) : _values(&values) {}

        T& operator*() const {
            if (_index >= _pageEnd) [[unlikely]] {
                _slot = reinterpret_cast<uintptr_t>(&(*_values)[_index & ~PAGE_MASK] + (_index & PAGE_MASK));
                _pageEnd = (_index | PAGE_MASK) + 1;
            }
            return *reinterpret_cast<T*>(_slot);
        }
        T* operator->() const { return &**this; }

        /// The slot steps along with the index, so that a walk moves a pointer. It is an address only while the index
        /// is in the page of the last look-up; past it, the next look-up sets it again.
        Iterator& operator++() {
            ++_index;
            _slot += sizeof(T);
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }

        bool operator==(const Iterator& other) const {
            if (!other._values) return !_values || _index >= _values->_count;
            return _values ? _index == other._index : other == *this;
        }

    private:
        const DenseValues* _values = nullptr;  // null for the end
        int _index = 0;
        mutable int _pageEnd = 0;     // where the page of the last look-up ends
        mutable uintptr_t _slot = 0;  // the address of slot `_index` before that end; a number, since it may run past
    };

    using value_type = T;
    using const_iterator = Iterator;

    /// `count` is the set's own counter.
    DenseValues(const int& count, bool usePool) : _count(count), _usePool(usePool) {}
    DenseValues(const DenseValues&) = delete;
    DenseValues& operator=(const DenseValues&) = delete;
    ~DenseValues() { Release(false); }

    [[nodiscard]] int Count() const { return _count; }
    /// How many slots there are.
    [[nodiscard]] int Length() const { return _length; }

    /// The index is checked against the length, not the count.
    T& operator[](int index) const {
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(_length)) ThrowIndexOutOfRange(index, _length);
        return Unchecked(index);
    }

    /// For an index that the set has confirmed.
    [[nodiscard, gnu::always_inline]] T& Unchecked(int index) const {
        const auto slot = static_cast<unsigned>(index);
        return _table[slot >> PAGE_SHIFT][slot & PAGE_MASK];
    }

    [[nodiscard]] const_iterator begin() const { return const_iterator(*this); }
    [[nodiscard]] const_iterator end() const { return {}; }

    /// New slots hold whatever the pool left in them.
    void Expand(int length) {
        while (_length < length) {
            _pages.push_back(Internal::TakeArray<T>(PAGE_LENGTH, _usePool));
            _pageStarts.push_back(_pages.back().data());
            _table = _pageStarts.data();
            _length += PAGE_LENGTH;
        }
    }

    /// Follows a removal: moves the value that was last into the hole and resets the slot that it leaves.
    void FillHole(int index) {
        // The removed value dies last: its destructor may look at the set.
        [[maybe_unused]] const T removed = std::exchange((*this)[index], T());
        if (index != _count) std::swap((*this)[index], (*this)[_count]);
    }

    void Release(bool clear) {
        _length = 0;
        _pageStarts.clear();
        for (SharedArray<T>& page : std::exchange(_pages, {})) Internal::ReleaseArray(page, _usePool, clear);
    }

private:
    static constexpr int PAGE_SHIFT = 8;
    static constexpr int PAGE_LENGTH = 1 << PAGE_SHIFT;
    static constexpr int PAGE_MASK = PAGE_LENGTH - 1;

    T* const* _table = nullptr;  // the data of `_pageStarts`: indexing makes no call, even in an unoptimized build
    const int& _count;
    int _length = 0;
    bool _usePool;
    std::vector<T*> _pageStarts;
    std::vector<SharedArray<T>> _pages;
};

}  // namespace Corvantis
