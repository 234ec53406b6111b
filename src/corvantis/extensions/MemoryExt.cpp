/*
 * Gets aligned blocks from `posix_memalign` and reports a refusal as null, which the array helpers
 * pass on to `ThrowAllocationFailure` with the size they asked for.
 */
#include "corvantis/extensions/MemoryExt.h"

#include <bit>

#include "runtime/core/Exception.h"
#include "runtime/core/Text.h"

namespace Corvantis::MemoryExt {
namespace {

void CheckIntPositivePowerOfTwo([[maybe_unused]] int value) {
#ifndef NDEBUG
    if (value < 1 || !std::has_single_bit(static_cast<unsigned>(value))) {
        throw ArgumentException(
            Text::Format("Alignment requested: {0} is not a non-zero, positive power of two.", value));
    }
#endif
}

}  // namespace

void* MemAlloc(int64_t size, int align) {
    CheckIntPositivePowerOfTwo(align);
    if (size < 0) return nullptr;
    void* block = nullptr;
    // `posix_memalign` accepts only powers of two that are multiples of the pointer size, so the
    // default alignment of 1 is raised to that of `max_align_t`.
    const size_t alignment = std::max<size_t>(align, alignof(std::max_align_t));
    return posix_memalign(&block, alignment, size) == 0 ? block : nullptr;
}

void ThrowAllocationFailure(int64_t size) {
    if (size < 0) throw OutOfRangeException(Text::Format("A block cannot have a negative size: {0}.", size));
    throw Exception(Text::Format("The heap refused a block of {0} bytes.", size));
}

}  // namespace Corvantis::MemoryExt
