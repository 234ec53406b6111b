#pragma once

#include <utility>
#include <vector>

#include "corvantis/collections/ArrayExt.h"
#include "corvantis/collections/IndexIterator.h"

namespace Corvantis {

/// The packed values of a sparse set, by position; the first `Count` slots are in use. The set hands it out as a
/// constant, through which the values can still be written, as through a span.
///
/// The slots lie in pages that never move, so references survive growth. A removal does move the last value.
template <class T>
class DenseValues {
public:
    using value_type = T;
    using const_iterator = IndexIterator<const DenseValues>;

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
        return _table[index >> PAGE_SHIFT][index & (PAGE_LENGTH - 1)];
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

    T* const* _table = nullptr;  // the data of `_pageStarts`: indexing makes no call, even in an unoptimized build
    const int& _count;
    int _length = 0;
    bool _usePool;
    std::vector<T*> _pageStarts;
    std::vector<SharedArray<T>> _pages;
};

}  // namespace Corvantis
