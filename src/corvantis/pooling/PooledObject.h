#pragma once

#include <optional>
#include <utility>

#include "corvantis/pooling/ObjectPool.h"
#include "runtime/core/Log.h"

namespace Corvantis {

/// A borrowed object that goes back when this ends. It must not outlive the pool.
template <class T>
class [[nodiscard]] PooledObject {
public:
    PooledObject(IObjectPool<T>& pool, T obj) : _pool(&pool), _obj(std::move(obj)) {}
    PooledObject(PooledObject&& other) noexcept : _pool(other._pool), _obj(std::exchange(other._obj, std::nullopt)) {}

    ~PooledObject() {
        if (_obj) Log::Catching([this] { Dispose(); });
    }

    T& operator*() {
        if (!_obj) throw ObjectDisposedException("PooledObject");
        return *_obj;
    }
    T* operator->() { return &**this; }

    /// Gives the object back early. A second call throws.
    void Dispose() {
        T obj = std::move(**this);
        _obj.reset();
        _pool->Release(std::move(obj));
    }

private:
    IObjectPool<T>* _pool;
    std::optional<T> _obj;
};

namespace ObjectPoolExt {

template <class T>
PooledObject<T> Get(IObjectPool<T>& pool) {
    return {pool, pool.Get()};
}

}  // namespace ObjectPoolExt
}  // namespace Corvantis
