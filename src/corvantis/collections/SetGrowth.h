#pragma once

#include "corvantis/collections/ArrayExt.h"

/// How the sparse sets grow their id arrays.
namespace Corvantis::Internal {

/// The smallest multiple of `step` that is not below `capacity`.
[[nodiscard]] inline int SnapCeilCapacity(int capacity, int step) {
    if (step < 1) throw InvalidOperationException("A set with an expand step below 1 cannot grow.");
    return ((capacity - 1) / step + 1) * step;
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
