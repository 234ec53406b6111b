#pragma once

#include "runtime/core/SharedArray.h"

namespace Corvantis {

/// The ids of an `IndexAllocSparseSet` and the positions of their values: the part that does not depend on the value
/// type. An id or a position beyond the capacity throws.
class IndexAllocSparseSetBase {
public:
    IndexAllocSparseSetBase(const IndexAllocSparseSetBase&) = delete;
    IndexAllocSparseSetBase& operator=(const IndexAllocSparseSetBase&) = delete;

    /// The capacity grows to multiples of this.
    const int expandStep;

    [[nodiscard]] int Count() const { return _count; }
    [[nodiscard]] int Capacity() const { return _capacity; }
    [[nodiscard]] bool IsFull() const { return _count >= _capacity; }

    [[nodiscard]] bool HasIndexId(int id) const;
    [[nodiscard]] int IndexToIndexId(int index) const { return _indexData[index].indexToId; }
    [[nodiscard]] int IndexIdToIndex(int id) const { return _indexData[id].idToIndex; }

    /// The id released last, or else the lowest new one. Its slot is not reset: the caller writes the value.
    int AllocateIndexId();
    /// Throws when the set is full.
    int AllocateIndexId_NoExpand();

    /// The values stay in their slots, and the ids come back in the order in which their values lie.
    void ClearFast() { _count = 0; }

protected:
    IndexAllocSparseSetBase(int capacity, int expandStep, bool useIndexPool);
    ~IndexAllocSparseSetBase() { ReleaseIds(false); }

    /// Frees an id and moves the last one to its position, which it returns. Throws when the id is free already.
    int Vacate(int id);
    void ResetIds();
    void ReleaseIds(bool clear);

    /// Makes a value for each position up to `to`, and prepares those from `from` on.
    virtual void PrepareValues(int from, int to) = 0;

    int _count = 0;

private:
    /// Record n describes both position n and id n.
    struct IndexData {
        int indexToId = 0;
        int idToIndex = 0;
        /// From `_count` on, the free ids in the order in which they will be handed out.
        int id = 0;
    };

    void Expand(int newCapacity);
    void FillIndexes(int from, int to);

    int _capacity;
    bool _useIndexPool;
    SharedArray<IndexData> _indexData;
};

}  // namespace Corvantis
