#pragma once

#include <algorithm>

#include "corvantis/collections/ArrayExt.h"
#include "corvantis/collections/DenseValues.h"

/// How the sparse sets grow their id arrays.
namespace Corvantis::Internal {

/// The smallest multiple of `step` that is not below `capacity`.
[[nodiscard]] inline int SnapCeilCapacity(int capacity, int step) {
    if (step < 1) throw InvalidOperationException("A set with an expand step below 1 cannot grow.");
    return ((capacity - 1) / step + 1) * step;
}

/// The capacity that a set asks for to hold `count` values: a multiple of `step`, but never more than a set holds.
[[nodiscard]] inline int GrownCapacity(int count, int step) {
    return std::min(SnapCeilCapacity(count, step), MAX_SET_VALUES);
}

/// Grows an array from `TakeArray` in the way in which it was taken.
template <class T>
void GrowArray(SharedArray<T>& array, int length, bool fromPool) {
    if (fromPool) {
        ArrayExt::Expand_WithPool(array, length);
    } else {
        ArrayExt::Expand(array, length);
    }
}

}  // namespace Corvantis::Internal
