#pragma once

#include "runtime/core/Exception.h"

namespace Corvantis::Internal {

/// The smallest multiple of `step` that is not below `capacity`.
[[nodiscard]] inline int SnapCeilCapacity(int capacity, int step) {
    if (step < 1) throw InvalidOperationException("A set with an expand step below 1 cannot grow.");
    return ((capacity - 1) / step + 1) * step;
}

}  // namespace Corvantis::Internal
