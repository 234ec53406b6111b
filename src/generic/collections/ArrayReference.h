#pragma once

#include <utility>

#include "runtime/core/SharedArray.h"

namespace Generic {

/// Names one element of an array that it shares with its owner. The index is tested at every use, not before.
template <class T>
class ArrayReference {
public:
    ArrayReference() = default;
    ArrayReference(SharedArray<T> array, int index) : _array(std::move(array)), _index(index) {}

    [[nodiscard]] T& Value() const { return _array[_index]; }

    bool operator==(const ArrayReference&) const = default;

private:
    SharedArray<T> _array;
    int _index = 0;
};

}  // namespace Generic
