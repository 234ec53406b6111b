/*
 * Implements the untyped array, which handles elements as runs of bytes of a fixed size, and the
 * copy and swap functions that work on it. Indices and lengths count elements, and are turned into
 * 64-bit byte offsets just before the allocator is called. Copy checks its ranges and may replace
 * the destination, then leaves the transfer to CopyNoChecks.
 */
#include "corvantis/allocator/memory/MemArray.h"

namespace Corvantis::MemoryAllocator {

MemArray<>::MemArray(Allocator& allocator, int32_t elementSize, int32_t length, ClearOptions clearOptions,
                     int32_t growFactor)
    : _growFactor(growFactor), _length(length), _elementSize(elementSize) {
    // Allocates nothing, but the element size is already stored, so a later Resize can create the
    // block.
    if (length == 0) return;
    _ptr = {allocator, allocator.AllocArray(elementSize, length)};
    if (clearOptions == ClearOptions::ClearMemory) Clear(allocator);
}

// Leaves the new block uninitialized because the copy overwrites all of it.
MemArray<>::MemArray(Allocator& allocator, const MemArray& arr)
    : MemArray(allocator, arr._elementSize, arr._length, ClearOptions::UninitializedMemory, arr._growFactor) {
    MemArrayExt::CopyNoChecks(allocator, arr, 0, *this, 0, _length);
}

// Returns false when the array is already long enough; it never shrinks. The factor applies only
// to a block that exists: growing from 8 to 10 with factor 2 gives 20, while a first allocation
// gets exactly 10.
bool MemArray<>::Resize(Allocator& allocator, int32_t newLength, int32_t growFactor, ClearOptions options) {
    if (_elementSize == 0) throw Exception();
    growFactor = std::max(growFactor, 1);
    if (!IsCreated()) {
        *this = {allocator, _elementSize, newLength, options, growFactor};
        return true;
    }
    if (newLength <= _length) return false;

    const int64_t grownLength = int64_t{newLength} * growFactor;
    if (grownLength > INT32_MAX) throw Exception();
    _ptr = {allocator, allocator.ReAllocArray(GetMemPtr(), _elementSize, static_cast<int32_t>(grownLength))};
    const int32_t oldLength = std::exchange(_length, static_cast<int32_t>(grownLength));
    // Only the added tail is cleared: from 8 to 20 elements, that is 12 starting at index 8.
    if (options == ClearOptions::ClearMemory) Clear(allocator, oldLength, _length - oldLength);
    return true;
}

void MemArray<>::Clear(Allocator& allocator, int32_t index, int32_t length) {
    if (length != 0) allocator.MemClear(GetMemPtr(), int64_t{index} * _elementSize, int64_t{length} * _elementSize);
}

void MemArray<>::CopyFrom(Allocator& allocator, const MemArray& other) {
    if (GetMemPtr() != other.GetMemPtr()) MemArrayExt::Copy(allocator, other, *this);
}

void MemArray<>::ReplaceWith(Allocator& allocator, const MemArray& other) {
    if (GetMemPtr() != other.GetMemPtr()) allocator.Free(std::exchange(*this, other).GetMemPtr());
}

namespace MemArrayExt {

// An uncreated source leaves the destination uncreated too. Otherwise the destination is kept if
// its element size matches and it is long enough, or equally long for `copyExact`. With a source
// of 4 and a destination of 10, a plain copy keeps the 10 and an exact one allocates 4.
void Copy(Allocator& allocator, const MemArray<>& fromArr, int32_t sourceIndex, MemArray<>& arr, int32_t destIndex,
          int32_t length, bool copyExact) {
    if (!fromArr.IsCreated()) {
        if (arr.IsCreated()) arr.Dispose(allocator);
        return;
    }

    const bool isLongEnough = copyExact ? arr.Length() == fromArr.Length() : arr.Length() >= fromArr.Length();
    const bool isKept = arr.IsCreated() && isLongEnough && arr.ElementSize() == fromArr.ElementSize();
    const auto isInside = [length](int32_t index, int32_t limit) {
        // Subtracting avoids the overflow that `index + length` could cause.
        return index >= 0 && length >= 0 && length <= limit - index;
    };
    // Runs before the disposal, so a bad range leaves the destination as it was. A replacement
    // will have the source's length, hence the choice of limit.
    if (!isInside(sourceIndex, fromArr.Length()) || !isInside(destIndex, (isKept ? arr : fromArr).Length()))
        throw Exception();

    if (!isKept) {
        arr.Dispose(allocator);
        arr = {allocator, fromArr.ElementSize(), fromArr.Length()};
    }
    CopyNoChecks(allocator, fromArr, sourceIndex, arr, destIndex, length);
}

void Copy(Allocator& allocator, const MemArray<>& fromArr, MemArray<>& arr) {
    Copy(allocator, fromArr, 0, arr, 0, fromArr.Length());
}

void CopyExact(Allocator& allocator, const MemArray<>& fromArr, MemArray<>& arr) {
    Copy(allocator, fromArr, 0, arr, 0, fromArr.Length(), true);
}

void CopyNoChecks(Allocator& allocator, const MemArray<>& fromArr, int32_t sourceIndex, const MemArray<>& arr,
                  int32_t destIndex, int32_t length) {
    // The source's element size serves both arrays, so they must agree on it.
    const int64_t size = fromArr.ElementSize();
    if (length != 0)
        allocator.MemMove(arr.GetMemPtr(), destIndex * size, fromArr.GetMemPtr(), sourceIndex * size, length * size);
}

void SwapElements(Allocator& allocator, const MemArray<>& aArr, int32_t aIndex, const MemArray<>& bArr,
                  int32_t bIndex) {
    // Here too one element size serves both sides, and neither index is checked.
    const int64_t size = aArr.ElementSize();
    allocator.MemSwap(aArr.GetMemPtr(), aIndex * size, bArr.GetMemPtr(), bIndex * size, size);
}

}  // namespace MemArrayExt
}  // namespace Corvantis::MemoryAllocator
