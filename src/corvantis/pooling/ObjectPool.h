#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "corvantis/pooling/ObjectPoolPolicy.h"
#include "runtime/core/Disposable.h"
#include "runtime/core/Exception.h"

namespace Corvantis {

template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    [[nodiscard]] virtual T Get() = 0;
    virtual void Release(T obj) = 0;
};

/// Keeps idle objects and hands them out again, the one given back longest ago first. One thread only.
/// It keeps no record of loans: giving an object back twice, or to the wrong pool, goes unnoticed.
template <class T>
class ObjectPool : public IObjectPool<T>, public IDisposable {
public:
    /// Makes `capacity` objects in advance, even beyond `maxSize`, the limit of idle ones (none when 0 or less).
    explicit ObjectPool(std::shared_ptr<IObjectPoolPolicy<T>> policy, bool /*collectionCheck*/ = false,
                        int capacity = 0, int maxSize = 0)
        : _policy(std::move(policy)), _maxSize(maxSize) {
        if (!_policy) throw ArgumentNullException("policy");
        for (int i = 0; i < capacity; ++i) {
            T obj = _policy->Create();
            _policy->OnRelease(obj);
            _items.push_back(std::move(obj));
        }
    }

    [[nodiscard]] T Get() final {
        T obj = IdleCount() == 0 ? _policy->Create() : TakeOldest();
        _policy->OnGet(obj);
        return obj;
    }

    void Release(T obj) final {
        _policy->OnRelease(obj);
        if (_maxSize > 0 && IdleCount() >= _maxSize) {
            _policy->OnDispose(obj);
        } else {
            _items.push_back(std::move(obj));
        }
    }

    /// Lets the idle objects go through the policy, which the destructor does not. The pool stays usable.
    void Dispose() final {
        while (IdleCount() > 0) {
            T obj = TakeOldest();
            _policy->OnDispose(obj);
        }
    }

private:
    [[nodiscard]] int IdleCount() const { return static_cast<int>(_items.size()) - _taken; }

    T TakeOldest() {
        T obj = std::move(_items[_taken++]);
        if (_taken >= IdleCount()) _items.erase(_items.begin(), _items.begin() + std::exchange(_taken, 0));
        return obj;
    }

    /// The queue starts after the `_taken` spent slots. A `std::deque` would allocate as objects cycle through it.
    std::vector<T> _items;
    int _taken = 0;
    std::shared_ptr<IObjectPoolPolicy<T>> _policy;
    int _maxSize;
};

}  // namespace Corvantis
