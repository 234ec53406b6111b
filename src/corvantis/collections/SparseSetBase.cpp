#include "corvantis/collections/SparseSetBase.h"

#include "corvantis/collections/SetGrowth.h"

namespace Corvantis {

SparseSetBase::SparseSetBase(int capacity, int expandStep, int sparseCapacity, bool useIndexPool)
    : expandStep(expandStep),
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
    if (_count == MAX_SET_VALUES) throw InvalidOperationException("The set holds as many values as it can.");
    if (id >= _sparseCapacity) ExpandIds(_sparse, Internal::SnapCeilCapacity(id + 1, expandStep));
    if (IsFull()) {
        const int oldCapacity = Capacity();
        const int newCapacity = Internal::GrownCapacity(_count + 1, expandStep);
        ExpandIds(_dense, newCapacity);
        PrepareValues(oldCapacity, newCapacity);
    }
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
