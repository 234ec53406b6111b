/*
 * Hands out ids and maps each to a packed position and back. One array of records holds both
 * directions and the free ids, which start at `_count`: allocation takes the id there, and a
 * release puts its own there.
 */
#include "corvantis/collections/IndexAllocSparseSetBase.h"

#include "corvantis/collections/SetGrowth.h"

namespace Corvantis {

IndexAllocSparseSetBase::IndexAllocSparseSetBase(int capacity, int expandStep, bool useIndexPool)
    : expandStep(expandStep),
      _capacity(capacity),
      _useIndexPool(useIndexPool),
      _indexData(Internal::TakeArray<IndexData>(capacity, useIndexPool)) {
    FillIndexes(0, capacity);
}

bool IndexAllocSparseSetBase::HasIndexId(int id) const {
    // The position of a free id may be anything; only the way back from there confirms it.
    const int index = IndexIdToIndex(id);
    // Without the count test, an id released from the last position would still seem allocated,
    // since its two links stay intact.
    return index >= 0 && index < _count && IndexToIndexId(index) == id;
}

int IndexAllocSparseSetBase::AllocateIndexId() {
    if (IsFull()) {
        if (_count == MAX_SET_VALUES) throw InvalidOperationException("The set has no free id.");
        Expand(Internal::GrownCapacity(_count + 1, expandStep));
    }
    return AllocateIndexId_NoExpand();
}

int IndexAllocSparseSetBase::AllocateIndexId_NoExpand() {
    if (IsFull()) throw InvalidOperationException("The set has no free id.");
    const int id = _indexData[_count].id;
    _indexData[id].idToIndex = _count;
    _indexData[_count++].indexToId = id;
    return id;
}

int IndexAllocSparseSetBase::Vacate(int id) {
    if (!HasIndexId(id)) throw InvalidOperationException("The id is not allocated.");
    const int index = IndexIdToIndex(id);
    const int lastId = IndexToIndexId(--_count);
    _indexData[index].indexToId = lastId;
    // Keeps `id` equal to `indexToId` in used positions; the order of ids after `ClearFast` rests
    // on this.
    _indexData[index].id = lastId;
    _indexData[lastId].idToIndex = index;
    // With ids 0, 1, 2 in order, releasing 0 moves 2 to position 0, and 0 is handed out next, at
    // position 2.
    _indexData[_count].id = id;
    return index;
}

void IndexAllocSparseSetBase::ResetIds() {
    ArrayExt::Clear(_indexData);
    _count = 0;
    FillIndexes(0, _capacity);
}

void IndexAllocSparseSetBase::ReleaseIds(bool clear) {
    _count = 0;
    Internal::ReleaseArray(_indexData, _useIndexPool, clear);
}

void IndexAllocSparseSetBase::Expand(int newCapacity) {
    Internal::GrowArray(_indexData, newCapacity, _useIndexPool);
    FillIndexes(_capacity, newCapacity);
    PrepareValues(_capacity, newCapacity);
    // Raised last, so a throw while values are prepared leaves the old capacity in force.
    _capacity = newCapacity;
}

void IndexAllocSparseSetBase::FillIndexes(int from, int to) {
    for (int index = from; index < to; ++index) _indexData[index].id = index;
}

}  // namespace Corvantis
