#pragma once

#include <algorithm>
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
    /// Reads the count at every step, like `IndexIterator`. A step compares its slot with a bound, where the page or
    /// the count ends, whichever comes first; it looks the page up again only when it reaches that bound or finds the
    /// count changed. Where the body of a loop cannot change the count, the compiler drops that test, and a step is one
    /// comparison, as over one array.
    ///
    /// Dereference it only where the last comparison with the end said no, or where it is new and not at the end.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const DenseValues& values) : _values(&values) { Seek(0); }

        T& operator*() const { return *reinterpret_cast<T*>(_slot); }
        T* operator->() const { return &**this; }

        Iterator& operator++() {
            _slot += sizeof(T);
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }

        bool operator==(const Iterator& other) const {
            if (!other._values) return !_values || IsPastCount();
            return _values ? Index() == other.Index() : other == *this;
        }

    private:
        [[nodiscard]] int Index() const { return _pageIndex + static_cast<int>((_slot - _page) / sizeof(T)); }

        [[nodiscard]] bool IsPastCount() const {
            if (_slot < _bound && _seenCount == _values->_count) [[likely]]
                return false;
            return !Seek(Index());
        }

        /// Finds the slot of `index` and the bound of its page under the present count; false past the count.
        bool Seek(int index) const {
            _seenCount = _values->_count;
            if (index >= _seenCount) {
                _pageIndex = index;
                _page = _slot = _bound = 0;
                return false;
            }
            _pageIndex = index & ~PAGE_MASK;
            _page = reinterpret_cast<uintptr_t>(&(*_values)[_pageIndex]);
            _slot = _page + (index & PAGE_MASK) * sizeof(T);
            _bound = _page + std::min(PAGE_LENGTH, _seenCount - _pageIndex) * sizeof(T);
            return true;
        }

        const DenseValues* _values = nullptr;  // null for the end
        // Addresses are numbers, since a slot may step past its page before the next comparison finds the next one.
        mutable uintptr_t _slot = 0;
        mutable uintptr_t _bound = 0;  // the end of the page or of the count, as they were at the last look-up
        mutable uintptr_t _page = 0;   // the first slot of the page of the last look-up
        mutable int _pageIndex = 0;    // its index
        mutable int _seenCount = 0;    // the count at the last look-up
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
        return *reinterpret_cast<T*>(_origins[slot >> PAGE_SHIFT] + uintptr_t{slot} * sizeof(T));
    }

    [[nodiscard]] const_iterator begin() const { return const_iterator(*this); }
    [[nodiscard]] const_iterator end() const { return {}; }

    /// New slots hold whatever the pool left in them.
    void Expand(int length) {
        while (_length < length) {
            _pages.push_back(Internal::TakeArray<T>(PAGE_LENGTH, _usePool));
            const auto first = static_cast<uintptr_t>(_length);
            _pageOrigins.push_back(reinterpret_cast<uintptr_t>(_pages.back().data()) - first * sizeof(T));
            _origins = _pageOrigins.data();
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
        _pageOrigins.clear();
        for (SharedArray<T>& page : std::exchange(_pages, {})) Internal::ReleaseArray(page, _usePool, clear);
    }

private:
    static constexpr int PAGE_SHIFT = 8;
    static constexpr int PAGE_LENGTH = 1 << PAGE_SHIFT;
    static constexpr int PAGE_MASK = PAGE_LENGTH - 1;

    // The data of `_pageOrigins`: indexing makes no call, even in an unoptimized build.
    const uintptr_t* _origins = nullptr;
    const int& _count;
    int _length = 0;
    bool _usePool;
    // For each page, where slot 0 would lie if the slots before it were on the same page. A slot then lies at its
    // page's origin plus the slot times the size of a value, and the slot need not be taken apart into page and offset.
    std::vector<uintptr_t> _pageOrigins;
    std::vector<SharedArray<T>> _pages;
};

}  // namespace Corvantis
