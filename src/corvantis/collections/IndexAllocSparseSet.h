#pragma once

#include <utility>

#include "corvantis/collections/DenseValues.h"
#include "corvantis/collections/IndexAllocSparseSetBase.h"
#include "corvantis/collections/IndexIterator.h"
#include "runtime/core/Delegate.h"

namespace Corvantis {

/// Hands out small ids and keeps a value for each, packed for walking. An id stays valid while the values move:
/// references survive growth, but a release moves the last value into the hole.
template <class T>
class IndexAllocSparseSet final : public IndexAllocSparseSetBase {
public:
    static constexpr int DEFAULT_CAPACITY = 8;

    /// Prepares each slot that construction or growth adds.
    using ResetAction = ActionOf<T&>;
    using Enumerator = IndexEnumerator<DenseValues<T>>;

    /// Grows in steps of `capacity`.
    explicit IndexAllocSparseSet(int capacity = DEFAULT_CAPACITY, ResetAction resetValue = {})
        : IndexAllocSparseSet(capacity, capacity, true, std::move(resetValue)) {}

    IndexAllocSparseSet(int capacity, int expandStep, bool useIndexPool = true, ResetAction resetValue = {})
        : IndexAllocSparseSetBase(capacity, expandStep, useIndexPool),
          _values(_count),
          _resetValue(std::move(resetValue)) {
        PrepareValues(0, capacity);
    }

    /// Gives the storage back early; whatever needs it throws from then on. The ids' array goes back to the pool,
    /// cleared when `clearArray` says so; the values are destroyed.
    void Dispose(bool clearArray = true) {
        ReleaseIds(clearArray);
        _values.Release();
    }

    [[nodiscard]] const DenseValues<T>& GetValueArray() { return _values; }

    /// For an id known to be allocated. For another it gives some other slot, or throws.
    [[nodiscard]] T& GetValue(int id) { return _values[IndexIdToIndex(id)]; }
    [[nodiscard]] const T& GetValue(int id) const { return _values[IndexIdToIndex(id)]; }

    /// Throws when the id is free. The value is always reset.
    void ReleaseIndexId(int id) { _values.FillHole(Vacate(id)); }

    /// Releases by position. A walk looks at that position again, since the last value has moved there.
    void ReleaseIndex(int index) {
        CheckIndex(index, _count);
        ReleaseIndexId(IndexToIndexId(index));
    }

    /// Resets every value to the default; the ids start again at 0.
    void Clear() {
        ResetIds();
        for (int index = 0; index < Capacity(); ++index) _values[index] = T();
    }

    [[nodiscard]] Enumerator GetEnumerator() const { return Enumerator(_values); }
    [[nodiscard]] auto begin() const { return _values.begin(); }
    [[nodiscard]] auto end() const { return _values.end(); }

private:
    void PrepareValues(int from, int to) override {
        _values.Expand(to);
        for (int index = from; index < to; ++index) _resetValue.TryInvoke(_values[index]);
    }

    DenseValues<T> _values;
    ResetAction _resetValue;
};

}  // namespace Corvantis
