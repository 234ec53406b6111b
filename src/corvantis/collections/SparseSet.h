#pragma once

#include <functional>
#include <utility>

#include "corvantis/collections/DenseValues.h"
#include "corvantis/collections/IndexIterator.h"
#include "corvantis/collections/SparseSetBase.h"
#include "runtime/core/Delegate.h"
#include "runtime/core/Prefetch.h"

namespace Corvantis {

/// One value for each of a set of small non-negative ids, found without hashing and packed for walking.
/// Values lie in the order of adding, except that a removal moves the last one into the hole: references survive
/// growth, but must be fetched again after a removal.
template <class T>
class SparseSet final : public SparseSetBase {
public:
    /// Prepares each slot that construction or growth adds, in place of setting it to the default.
    using ResetAction = ActionOf<T&>;
    using Enumerator = IndexEnumerator<DenseValues<T>>;

    /// Grows in steps of `capacity`.
    SparseSet(int capacity, int sparseCapacity, ResetAction resetValue = {})
        : SparseSet(capacity, capacity, sparseCapacity, true, std::move(resetValue)) {}

    SparseSet(int capacity, int expandStep, int sparseCapacity, bool useIndexPool = true, ResetAction resetValue = {})
        : SparseSetBase(capacity, expandStep, sparseCapacity, useIndexPool),
          _values(_count),
          _resetValue(std::move(resetValue)) {
        PrepareValues(0, Capacity());
    }

    /// Gives the storage back early; nothing can be added afterwards. The ids' arrays go back to the pool, cleared
    /// when `clearArray` says so; the values are destroyed.
    void Dispose(bool clearArray = false) {
        ReleaseIds(clearArray);
        _values.Release();
    }

    [[nodiscard]] const DenseValues<T>& GetValueArray() { return _values; }

    /// Null when the id is absent.
    [[nodiscard]] T* Find(int id) {
        const int slot = SlotOf(id);
        return slot == ABSENT ? nullptr : &_values.Unchecked(slot);
    }
    [[nodiscard]] const T* Find(int id) const {
        const int slot = SlotOf(id);
        return slot == ABSENT ? nullptr : &_values.Unchecked(slot);
    }

    /// Like `Find`, for values that record the id that they were added under: `idOf` reads it, which confirms the
    /// slot without a second lookup. Nothing but the set may change that record while the value is in it.
    /// `absent` is the answer for an absent id, so that a caller with a default of its own tests nothing more.
    template <class IdOf>
    [[nodiscard, gnu::always_inline]] const T* FindByOwnId(int id, IdOf idOf, const T* absent = nullptr) const {
        const int slot = CandidateSlotOf(id);
        if (slot == ABSENT) [[unlikely]]
            return absent;
        const T& value = _values.Unchecked(slot);
        if (idOf(value) != id) [[unlikely]]
            return absent;
        return &value;
    }
    template <class IdOf>
    [[nodiscard, gnu::always_inline]] T* FindByOwnId(int id, IdOf idOf) {
        return const_cast<T*>(std::as_const(*this).FindByOwnId(id, idOf));
    }

    /// Starts loading the value of `id`, or the part of it that `part` picks, for a walk in the order of another
    /// store that reaches it a few steps later. `part` takes the value and returns a reference to a member, which
    /// costs no load. An absent id costs only its look-up.
    template <class Part = std::identity>
    void Prefetch(int id, Part part = {}) const {
        const int slot = CandidateSlotOf(id);
        if (slot != ABSENT) Runtime::Prefetch(part(std::as_const(_values.Unchecked(slot))));
    }

    /// For an id known to be present. For another it gives some other slot, or throws.
    [[nodiscard]] T& Get(int id) { return _values[UnconfirmedSlotOf(id)]; }
    [[nodiscard]] const T& Get(int id) const { return _values[UnconfirmedSlotOf(id)]; }

    /// Adds the id when it is absent. Its slot is not reset then: the caller writes the value.
    T& EnsureGet(int id) {
        const int slot = SlotOf(id);
        return _values[slot == ABSENT ? Append(id) : slot];
    }

    void RemoveSwapBack(int id) {
        const int slot = SlotOf(id);
        if (slot == ABSENT) return;
        Vacate(slot);
        _values.FillHole(slot);
    }

    [[nodiscard]] Enumerator GetEnumerator() const { return Enumerator(_values); }
    [[nodiscard]] auto begin() const { return _values.begin(); }
    [[nodiscard]] auto end() const { return _values.end(); }

private:
    void PrepareValues(int from, int to) override {
        _values.Expand(to);
        for (int slot = from; slot < to; ++slot) {
            if (_resetValue) {
                _resetValue(_values[slot]);
            } else {
                _values[slot] = T();
            }
        }
    }

    DenseValues<T> _values;
    ResetAction _resetValue;
};

}  // namespace Corvantis
