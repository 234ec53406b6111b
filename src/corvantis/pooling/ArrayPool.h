#pragma once

#include <memory>

#include "corvantis/collections/Array.h"
#include "corvantis/pooling/StaticObjectPool.h"

namespace Corvantis {

/// Lends `Array` objects, which hold storage only while on loan. One goes back through its scope or through
/// `ReleaseToStaticPool`. Spell out the namespace: the runtime's pool of that storage has the same name.
template <class T>
class ArrayPool {
public:
    using Pointer = std::unique_ptr<Array<T>>;

    class Policy final : public DefaultObjectPoolPolicy<Pointer> {
    public:
        void OnRelease(Pointer& array) override { Require(array, "array").Clear(); }
    };

    /// The array's `Length` is exactly `minimumLength`; its storage may be longer.
    [[nodiscard]] static Pointer Get(int minimumLength) {
        Internal::EnsurePool<Pointer, Policy>();
        Pointer array = StaticObjectPool<Pointer>::Get();
        array->Initialize(minimumLength);
        return array;
    }

    static PooledObject<Pointer> GetScoped(int minimumLength) {
        Internal::EnsurePool<Pointer, Policy>();
        PooledObject<Pointer> array = StaticObjectPool<Pointer>::GetScoped();
        (*array)->Initialize(minimumLength);
        return array;
    }
};

}  // namespace Corvantis
