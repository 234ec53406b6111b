#pragma once

#include "corvantis/allocator/collections/ProxyPtr.h"
#include "corvantis/allocator/indexer/Proxy.h"
#include "corvantis/allocator/world/Entity.h"

namespace Corvantis::NewWorld {

using MemoryAllocator::IndexedPtr;
using MemoryAllocator::ProxyPtr;
using TypeIndexer::CompiledMethod;
using TypeIndexer::IIndexedType;

/// A value in the world's allocator. It hides those of these functions that it needs; nothing is virtual, and one with
/// other parameters fails to compile. `elementPtr` is the element's own pointer.
struct IWorldElement : IIndexedType {
    /// Every element can already be found by its type.
    void Initialize(Allocator& allocator, IndexedPtr elementPtr) {}
    /// Every `Initialize` has run.
    void LateInitialize(Allocator& allocator, IndexedPtr elementPtr) {}
    /// In the first update, before the tick advances.
    void Start(Allocator& allocator, IndexedPtr elementPtr) {}
    void Dispose(Allocator& allocator, IndexedPtr elementPtr) {}
};

struct IWorldStatePart : IWorldElement {};

struct IWorldSystem : IWorldElement {
    void Update(Allocator& allocator, IndexedPtr elementPtr, float deltaTime) {}
};

/// The four steps of an element's life, from slot `FIRST` of a proxy on.
template <TypeIndexer::ProxyIndex INDEX, int FIRST = 0>
struct LifecycleProxy : TypeIndexer::Proxy<INDEX> {
    void Initialize(void* executor, Allocator& allocator, IndexedPtr ptr) const {
        CallStep(0, executor, allocator, ptr);
    }
    void LateInitialize(void* executor, Allocator& allocator, IndexedPtr ptr) const {
        CallStep(1, executor, allocator, ptr);
    }
    void Start(void* executor, Allocator& allocator, IndexedPtr ptr) const { CallStep(2, executor, allocator, ptr); }
    void Dispose(void* executor, Allocator& allocator, IndexedPtr ptr) const { CallStep(3, executor, allocator, ptr); }

    template <class TSource>
    static std::array<CompiledMethod, 4> Compile() {
        return {Step<TSource, &TSource::Initialize>(), Step<TSource, &TSource::LateInitialize>(),
                Step<TSource, &TSource::Start>(), Step<TSource, &TSource::Dispose>()};
    }

private:
    void CallStep(int step, void* executor, Allocator& allocator, IndexedPtr ptr) const {
        this->template Call<Allocator&, IndexedPtr>(FIRST + step, executor, allocator, ptr);
    }

    template <class TSource, auto MEMBER>
    static CompiledMethod Step() {
        return LifecycleProxy::template EntryPoint<TSource, MEMBER, Allocator&, IndexedPtr>();
    }
};

using IWorldElementProxy = LifecycleProxy<4>;
using IWorldStatePartProxy = LifecycleProxy<6>;

struct IWorldSystemProxy : LifecycleProxy<5, 1> {
    void Update(void* executor, Allocator& allocator, IndexedPtr ptr, float deltaTime) const {
        Call<Allocator&, IndexedPtr, float>(0, executor, allocator, ptr, deltaTime);
    }

    template <class TSource>
    static std::array<CompiledMethod, 5> Compile() {
        const auto [initialize, lateInitialize, start, dispose] = LifecycleProxy::Compile<TSource>();
        return {EntryPoint<TSource, &TSource::Update, Allocator&, IndexedPtr, float>(), initialize, lateInitialize,
                start, dispose};
    }
};

}  // namespace Corvantis::NewWorld
