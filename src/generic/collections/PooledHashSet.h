#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "runtime/core/Static.h"

namespace Generic {

/// Borrows an empty hash set from a process-wide pool for as long as it lives. Nobody may keep the set beyond that.
template <class T>
class PooledHashSet {
public:
    using Set = std::unordered_set<T>;

    PooledHashSet() {
        if (_pool->empty()) return;
        _hashSet = std::move(_pool->back());
        _pool->pop_back();
    }

    PooledHashSet(const PooledHashSet&) = delete;
    PooledHashSet& operator=(const PooledHashSet&) = delete;

    ~PooledHashSet() {
        _hashSet.clear();
        _pool->push_back(std::move(_hashSet));
    }

    [[nodiscard]] Set& HashSet() { return _hashSet; }
    [[nodiscard]] const Set& HashSet() const { return _hashSet; }

private:
    /// Shared, because a holder may itself be a static that outlives the pool's.
    struct Pool {
        std::shared_ptr<std::vector<Set>> sets = std::make_shared<std::vector<Set>>();
    };

    std::shared_ptr<std::vector<Set>> _pool = Static<Pool>().sets;
    Set _hashSet;
};

}  // namespace Generic
