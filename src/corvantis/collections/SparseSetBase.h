#pragma once

#include <algorithm>
#include <cstdint>

#include "corvantis/collections/DenseValues.h"
#include "runtime/core/SharedArray.h"

namespace Corvantis {

static_assert(MAX_SET_VALUES - 1 <= UINT16_MAX, "a slot of the map from ids must name every value");

/// The ids of a `SparseSet` and the slots that they occupy: the part that does not depend on the value type.
class SparseSetBase {
public:
    SparseSetBase(const SparseSetBase&) = delete;
    SparseSetBase& operator=(const SparseSetBase&) = delete;

    /// Growth asks for a multiple of this.
    const int expandStep;

    [[nodiscard]] int Count() const { return _count; }
    /// How many slots hold prepared values: at most `MAX_SET_VALUES`, even where the pool handed out a longer array of
    /// ids.
    [[nodiscard]] int Capacity() const { return _capacity; }
    /// How many ids fit before the map from ids to slots grows.
    [[nodiscard]] int FreeIndexesCapacity() const { return _sparseCapacity; }
    [[nodiscard]] bool IsFull() const { return _count >= Capacity(); }

    [[nodiscard]] bool Has(int id) const { return SlotOf(id) != ABSENT; }

    /// The values stay in their slots.
    void ClearFast() { _count = 0; }

protected:
    static constexpr int ABSENT = -1;

    SparseSetBase(int capacity, int expandStep, int sparseCapacity, bool useIndexPool);
    ~SparseSetBase() { ReleaseIds(false); }

    [[nodiscard, gnu::always_inline]] int SlotOf(int id) const {
        const int slot = CandidateSlotOf(id);
        // The entry of an absent id may hold anything; only the way back from the slot confirms it.
        return slot != ABSENT && _idOfSlot[slot] == id ? slot : ABSENT;
    }

    /// The slot that the id's entry names, if it is in use; only the value there can tell whether it is the id's.
    /// The path of an id that is present comes first and jumps nowhere.
    [[nodiscard, gnu::always_inline]] int CandidateSlotOf(int id) const {
        // One comparison for both ends: a negative id compares as a large one, and only then is told apart.
        if (static_cast<unsigned>(id) >= static_cast<unsigned>(_sparseCapacity)) [[unlikely]] {
            // Returning from here, not from the call, keeps the absent path apart from the slot's.
            RefuseNegative(id);
            return ABSENT;
        }
        const int slot = _slotOfId[id];
        if (static_cast<unsigned>(slot) >= static_cast<unsigned>(_count)) [[unlikely]]
            return ABSENT;
        return slot;
    }

    /// Throws for a negative id; one beyond the map is simply absent.
    void RefuseNegative(int id) const;

    [[nodiscard]] int UnconfirmedSlotOf(int id) const;
    /// Gives an absent id the next slot.
    int Append(int id);
    /// Takes the id out of a slot and moves the last id there.
    void Vacate(int slot);
    void ReleaseIds(bool clear);

    /// Makes a value for each slot up to `to`, and prepares those from `from`. Where it throws, the slots that it
    /// added stay out of the capacity.
    virtual void PrepareValues(int from, int to) = 0;

    int _count = 0;

private:
    template <class Entry>
    void ExpandIds(SharedArray<Entry>& ids, int length);
    void CacheArrays();

    int _capacity;
    int _sparseCapacity = 0;
    // A set holds no more values than 16 bits can name, and the map is half the size with them: more of it stays in
    // the nearest cache, where a read by id looks first.
    uint16_t* _slotOfId = nullptr;
    int* _idOfSlot = nullptr;
    bool _useIndexPool;
    SharedArray<int> _dense;
    SharedArray<uint16_t> _sparse;
};

}  // namespace Corvantis
