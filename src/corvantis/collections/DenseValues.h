#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "runtime/core/Exception.h"
#include "runtime/core/Pages.h"

namespace Corvantis {

/// The most values that a sparse set holds: as many as there are entity ids, the keys of most sets.
inline constexpr int MAX_SET_VALUES = 1 << 16;

/// The packed values of a sparse set, by position; the first `Count` slots are in use. The set hands it out as a
/// constant, through which the values can still be written, as through a span.
///
/// The slots lie in one run of address space, reserved for the most values that a set can hold and used as far as
/// the set has grown. It never moves, so references survive growth, and a value lies at the start of the run plus its
/// slot: finding it takes no table of pages. A removal does move the last value.
template <class T>
class DenseValues {
public:
    /// Reads the count at every step, like `IndexIterator`. A step compares its slot with a bound, where the count
    /// ended when it last looked; it looks again only when it reaches that bound or finds the count changed. Where the
    /// body of a loop cannot change the count, the compiler drops that test, and a step is one comparison, as over one
    /// array.
    ///
    /// Dereference it only where the last comparison with the end said no, or where it is new and not at the end.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const DenseValues& values) : _values(&values) { Seek(0); }

        T& operator*() const { return *_slot; }
        T* operator->() const { return _slot; }

        Iterator& operator++() {
            ++_slot;
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }

        bool operator==(const Iterator& other) const {
            if (!other._values) return !_values || IsPastCount();
            return _values ? _slot == other._slot : other == *this;
        }

    private:
        [[nodiscard]] bool IsPastCount() const {
            if (_slot < _bound && _seenCount == _values->_count) [[likely]]
                return false;
            return !Seek(static_cast<int>(_slot - _values->_data));
        }

        /// Takes the present count and its bound; false when `index` is past it.
        bool Seek(int index) const {
            _seenCount = _values->_count;
            _slot = _values->_data + index;
            _bound = _values->_data + _seenCount;
            return index < _seenCount;
        }

        const DenseValues* _values = nullptr;  // null for the end
        mutable T* _slot = nullptr;
        mutable T* _bound = nullptr;  // the end of the count at the last look
        mutable int _seenCount = 0;   // that count
    };

    using value_type = T;
    using const_iterator = Iterator;

    /// `count` is the set's own counter.
    explicit DenseValues(const int& count) : _count(count) {}
    DenseValues(const DenseValues&) = delete;
    DenseValues& operator=(const DenseValues&) = delete;
    ~DenseValues() { Release(); }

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
        return _data[uintptr_t{static_cast<unsigned>(index)}];
    }

    [[nodiscard]] const_iterator begin() const { return const_iterator(*this); }
    [[nodiscard]] const_iterator end() const { return {}; }

    /// New slots hold default values. Throws past `MAX_SET_VALUES`, and changes nothing then.
    void Expand(int length) {
        if (length <= _length) return;
        if (length > MAX_SET_VALUES) ThrowIndexOutOfRange(length - 1, MAX_SET_VALUES);
        if (!_data) _data = static_cast<T*>(Pages::Reserve(RESERVED_BYTES));
        Pages::Commit(_data, static_cast<size_t>(length) * sizeof(T));
        std::uninitialized_value_construct(_data + _length, _data + length);
        _length = length;
    }

    /// Follows a removal: moves the value that was last into the hole and resets the slot that it leaves.
    void FillHole(int index) {
        // The removed value dies last: its destructor may look at the set.
        [[maybe_unused]] const T removed = std::exchange((*this)[index], T());
        if (index != _count) std::swap((*this)[index], (*this)[_count]);
    }

    /// Destroys the values and gives the run back.
    void Release() {
        if (!_data) return;
        std::destroy_n(_data, std::exchange(_length, 0));
        Pages::Free(std::exchange(_data, nullptr), RESERVED_BYTES);
    }

private:
    static constexpr size_t RESERVED_BYTES = size_t{MAX_SET_VALUES} * sizeof(T);

    T* _data = nullptr;
    const int& _count;
    int _length = 0;
};

}  // namespace Corvantis
