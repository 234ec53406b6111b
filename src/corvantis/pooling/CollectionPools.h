/*
 * Hands out reusable containers through one process-wide pool per collection type. Each entry
 * point first makes sure that the pool exists with the clearing policy, then forwards to it.
 * Contents are destroyed when a collection is given back, not when it is next borrowed.
 */
#pragma once

#include <list>
#include <queue>
#include <stack>
#include <string>
#include <utility>
#include <vector>

#include "corvantis/pooling/StaticObjectPool.h"
#include "runtime/core/OrderedMap.h"

namespace Corvantis {

/// Lends empty scratch collections, which bring along the storage that they have grown. Main thread only.
///
///     auto targets = ListPool<Entity>::GetScoped();
///     targets->push_back(entity);
template <class Collection>
class CollectionPool {
public:
    class Policy final : public DefaultObjectPoolPolicy<Collection> {
    public:
        void OnRelease(Collection& collection) override {
            // A `std::queue` or `std::stack` has neither spelling of clear and is popped until
            // empty: three queued items take three pops.
            if constexpr (requires { collection.clear(); }) {
                collection.clear();
            } else if constexpr (requires { collection.Clear(); }) {
                collection.Clear();
            } else {
                while (!collection.empty()) collection.pop();
            }
        }
    };

    [[nodiscard]] static Collection Get() {
        Internal::EnsurePool<Collection, Policy>();
        return StaticObjectPool<Collection>::Get();
    }

    static PooledObject<Collection> GetScoped() {
        Internal::EnsurePool<Collection, Policy>();
        return StaticObjectPool<Collection>::GetScoped();
    }

    static void Release(Collection&& obj) {
        // Needed here too, since a collection made elsewhere may be given back before one was ever
        // borrowed.
        Internal::EnsurePool<Collection, Policy>();
        StaticObjectPool<Collection>::Release(std::move(obj));
    }
};

template <class T>
using ListPool = CollectionPool<std::vector<T>>;
template <class TKey, class TValue>
using DictionaryPool = CollectionPool<OrderedMap<TKey, TValue>>;
template <class T>
using HashSetPool = CollectionPool<OrderedSet<T>>;
template <class T>
using LinkedListPool = CollectionPool<std::list<T>>;
template <class T>
using QueuePool = CollectionPool<std::queue<T>>;
// Built on a vector because popping leaves its capacity alone, so the stack goes back with the
// storage it has grown.
template <class T>
using StackPool = CollectionPool<std::stack<T, std::vector<T>>>;
using StringBuilderPool = CollectionPool<std::string>;

}  // namespace Corvantis
