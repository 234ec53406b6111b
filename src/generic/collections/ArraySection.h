#pragma once

#include <algorithm>
#include <ranges>
#include <utility>

#include "runtime/core/SharedArray.h"

namespace Generic {

/// A range of an array that it shares with its owner. Walking it yields indexes into the whole array, not elements:
///
///     for (const int index : row) Show(row[index]);
template <class T>
class ArraySection {
public:
    ArraySection() = default;
    /// `end` is the first index outside it.
    ArraySection(SharedArray<T> array, int start, int end) : _array(std::move(array)), _start(start), _end(end) {}

    /// Any element of the whole array, inside the section or not.
    T& operator[](int index) const { return _array[index]; }

    [[nodiscard]] bool Contains(int index) const { return _start <= index && index < _end; }

    [[nodiscard]] auto begin() const { return Indexes().begin(); }
    [[nodiscard]] auto end() const { return Indexes().end(); }

    bool operator==(const ArraySection&) const = default;

private:
    [[nodiscard]] auto Indexes() const { return std::views::iota(_start, std::max(_start, _end)); }

    SharedArray<T> _array;
    int _start = 0;
    int _end = 0;
};

}  // namespace Generic
