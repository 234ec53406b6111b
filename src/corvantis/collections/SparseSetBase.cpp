#include "corvantis/collections/SparseSetBase.h"

#include "corvantis/collections/SetGrowth.h"

namespace Corvantis {

SparseSetBase::SparseSetBase(int capacity, int expandStep, int sparseCapacity, bool useIndexPool)
    : expandStep(expandStep),
      _capacity(std::min(capacity, MAX_SET_VALUES)),
      _useIndexPool(useIndexPool),
      _dense(Internal::TakeArray<int>(capacity, useIndexPool)),
      _sparse(Internal::TakeArray<uint16_t>(sparseCapacity, useIndexPool)) {
    CacheArrays();
}

void SparseSetBase::RefuseNegative(int id) const {
    if (id < 0) ThrowIndexOutOfRange(id, _sparseCapacity);
}

int SparseSetBase::UnconfirmedSlotOf(int id) const {
    CheckIndex(id, _sparseCapacity);
    return _slotOfId[id];
}

int SparseSetBase::Append(int id) {
    // A disposed set has no arrays, and must not make its values again.
    if (!_dense) ThrowNullReference("array");
    if (_count == MAX_SET_VALUES) throw InvalidOperationException("The set holds as many values as it can.");
    const int capacity = IsFull() ? Internal::GrownCapacity(_count + 1, expandStep) : _capacity;
    // The values' pages come first: where the system refuses them, the set is left as it was. Longer arrays of ids
    // are harmless, as only the capacity says how far the values go.
    if (capacity > _capacity) PrepareValues(_capacity, capacity);
    if (id >= _sparseCapacity) ExpandIds(_sparse, Internal::SnapCeilCapacity(id + 1, expandStep));
    if (capacity > _dense.Length()) ExpandIds(_dense, capacity);
    _capacity = capacity;
    _idOfSlot[_count] = id;
    _slotOfId[id] = static_cast<uint16_t>(_count);
    return _count++;
}

void SparseSetBase::Vacate(int slot) {
    const int lastId = _idOfSlot[--_count];
    _idOfSlot[slot] = lastId;
    _slotOfId[lastId] = static_cast<uint16_t>(slot);
}

void SparseSetBase::ReleaseIds(bool clear) {
    _count = 0;
    _capacity = 0;
    Internal::ReleaseArray(_sparse, _useIndexPool, clear);
    Internal::ReleaseArray(_dense, _useIndexPool, clear);
    CacheArrays();
}

template <class Entry>
void SparseSetBase::ExpandIds(SharedArray<Entry>& ids, int length) {
    Internal::GrowArray(ids, length, _useIndexPool);
    CacheArrays();
}

void SparseSetBase::CacheArrays() {
    _sparseCapacity = _sparse.Length();
    _slotOfId = _sparse.data();
    _idOfSlot = _dense.data();
}

}  // namespace Corvantis
