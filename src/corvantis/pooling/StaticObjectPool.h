#pragma once

#include <memory>
#include <utility>

#include "corvantis/pooling/PooledObject.h"
#include "corvantis/services/StaticWrapper.h"

namespace Corvantis {

/// The process-wide pool of one type, without prefill or limit; every use throws until it is installed.
/// Outside the framework, borrow through `CollectionPools.h`.
template <class T>
class StaticObjectPool : public StaticWrapper<ObjectPool<T>> {
    using Holder = StaticWrapper<ObjectPool<T>>;

public:
    /// The pool that was installed first stays.
    static void Initialize(std::shared_ptr<IObjectPoolPolicy<T>> policy, bool collectionCheck = true) {
        if (Holder::IsInitialized()) return;
        Holder::Initialize(std::make_shared<ObjectPool<T>>(std::move(policy), collectionCheck));
    }

    [[nodiscard]] static T Get() { return Holder::Instance().Get(); }
    static PooledObject<T> GetScoped() { return ObjectPoolExt::Get(Holder::Instance()); }
    static void Release(T obj) { Holder::Instance().Release(std::move(obj)); }
};

namespace StaticObjectPoolExt {

/// Move the object in. Throws when the pool of its type has never been used.
template <class T>
void ReleaseToStaticPool(T obj) {
    StaticObjectPool<T>::Release(std::move(obj));
}

}  // namespace StaticObjectPoolExt

namespace Internal {

/// Installs the process-wide pool of `T` with a new `Policy`, unless there is one.
template <class T, class Policy>
void EnsurePool() {
    if (!StaticObjectPool<T>::IsInitialized()) StaticObjectPool<T>::Initialize(std::make_shared<Policy>());
}

}  // namespace Internal
}  // namespace Corvantis
