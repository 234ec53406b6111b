/*
 * Packs the values into the first `_count` slots and finds them through two arrays that point at
 * each other: `_sparse` gives the place of an id, and `_dense` the id at a place. Ensure appends a
 * new id, and RemoveSwapBack fills the gap with the last value. A removed or cleared id keeps its
 * old entry in `_sparse`, so Has must confirm an entry against the count and `_dense` before it is
 * used.
 */
#include "corvantis/allocator/collections/SparseSet.h"

#include "runtime/core/Convert.h"

namespace Corvantis::MemoryAllocator {

// The step is at least 1, because SnapCeilCapacity divides by it.
SparseSet<>::SparseSet(Allocator& allocator, int32_t valueSize, int32_t capacity, int32_t sparseCapacity,
                       int32_t expandStep)
    : _expandStep(std::max(expandStep == 0 ? capacity : expandStep, 1)),
      _values(allocator, valueSize, capacity),
      _dense(allocator, capacity),
      _sparse(allocator, sparseCapacity),
      _capacity(capacity),
      _sparseCapacity(sparseCapacity) {}

bool SparseSet<>::Has(const Allocator& allocator, int32_t id) const {
    if (id < 0 || id >= _sparse.Length()) return false;
    const int32_t place = _sparse.Item(allocator, id);
    return place < _count && _dense.Item(allocator, place) == id;
}

void SparseSet<>::RemoveSwapBack(Allocator& allocator, int32_t id) {
    if (!Has(allocator, id)) return;
    const int32_t place = _sparse.Item(allocator, id);
    const int32_t lastId = _dense.Item(allocator, --_count);
    // With ids 5, 7, 9 packed and 5 removed, 9 moves to place 0. When the id is itself the last,
    // these two writes change nothing.
    _dense.Item(allocator, place) = lastId;
    _sparse.Item(allocator, lastId) = place;
    MemArrayExt::CopyNoChecks(allocator, _values, _count, _values, place, 1);
    _values.Clear(allocator, _count, 1);
}

void SparseSet<>::Clear(Allocator& allocator) {
    _values.Clear(allocator, 0, std::exchange(_count, 0));
}

void SparseSet<>::Dispose(Allocator& allocator) {
    _sparse.Dispose(allocator);
    _dense.Dispose(allocator);
    _values.Dispose(allocator);
}

void SparseSet<>::Ensure(Allocator& allocator, int32_t id) {
    if (Has(allocator, id)) return;
    if (ElementSize() == 0) throw ObjectDisposedException("SparseSet");
    if (id < 0) throw OutOfRangeException("An id cannot be negative.");

    if (id >= _sparseCapacity) {
        _sparse.Resize(allocator, SnapCeilCapacity(int64_t{id} + 1));
        _sparseCapacity = _sparse.Length();
    }
    if (IsFull()) {
        _dense.Resize(allocator, SnapCeilCapacity(_count + 1));
        _values.Resize(allocator, _dense.Length());
        _capacity = _values.Length();
    }
    _dense.Item(allocator, _count) = id;
    _sparse.Item(allocator, id) = _count++;
}

// With a step of 8, 9 becomes 16, and 16 stays 16.
int32_t SparseSet<>::SnapCeilCapacity(int64_t capacity) const {
    return Narrow<int32_t>((capacity + _expandStep - 1) / _expandStep * _expandStep);
}

}  // namespace Corvantis::MemoryAllocator
