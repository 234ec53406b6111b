#pragma once

#include <utility>

#include "corvantis/pooling/CollectionPools.h"

namespace Generic {

/// Borrows an empty set from the process-wide pool for as long as it lives. Nobody may keep the set beyond that.
template <class T>
class PooledHashSet {
public:
    PooledHashSet() = default;
    PooledHashSet(const PooledHashSet&) = delete;
    PooledHashSet& operator=(const PooledHashSet&) = delete;
    ~PooledHashSet() { Corvantis::HashSetPool<T>::Release(std::move(_hashSet)); }

    [[nodiscard]] OrderedSet<T>& HashSet() { return _hashSet; }
    [[nodiscard]] const OrderedSet<T>& HashSet() const { return _hashSet; }

private:
    OrderedSet<T> _hashSet = Corvantis::HashSetPool<T>::Get();
};

}  // namespace Generic
