#include "corvantis/collections/ArrayExt.h"

#include <bit>

#include <fmt/format.h>

namespace Corvantis::Internal {

void CheckRange(int start, int count, int length) {
    if (start < 0 || count < 0) throw OutOfRangeException("A range cannot have a negative start or length.");
    if (count > length - start) {
        throw ArgumentException(fmt::format("{} slots from index {} on do not fit length {}.", count, start, length));
    }
}

void CheckPoolLength(int length) {
    using Pool = Runtime::ArrayPool<int>;
    const bool isDropped = length == 0 || length > Pool::MAX_LENGTH;
    const bool isKept = length >= Pool::MIN_LENGTH && std::has_single_bit(static_cast<unsigned>(length));
    if (!isDropped && !isKept) throw ArgumentException("The array does not come from the pool.", "array");
}

}  // namespace Corvantis::Internal
