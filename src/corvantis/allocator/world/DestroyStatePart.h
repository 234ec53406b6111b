#pragma once

#include "corvantis/allocator/world/Archetype.h"

namespace Corvantis::NewWorld {

/// Marks a value with `void EntityKilled(Entity target)`.
struct IKillSubscriber : IIndexedType {};

struct IKillSubscriberProxy : TypeIndexer::Proxy<2> {
    void EntityKilled(void* executor, Entity entity) const { Call<Entity>(0, executor, entity); }

    template <class TSource>
    static std::array<CompiledMethod, 1> Compile() {
        return {EntryPoint<TSource, &TSource::EntityKilled, Entity>()};
    }
};

struct DestroyRequest : IComponent {};
struct KillRequest : IComponent {};

struct DelayKillRequest : IComponent {
    float delay = 0;
};

struct KillCallback {
    Entity target;
    /// Owned by this entry.
    ProxyPtr<IKillSubscriberProxy> callback;
};

/// An entity's links to others. They are matched by id alone; a list's storage stays until the allocator goes.
struct KillElement : IComponent {
    /// Killed with this entity.
    MemoryAllocator::List<Entity> children;
    MemoryAllocator::List<Entity> parents;
    /// Those who hold a callback whose target is this entity.
    MemoryAllocator::List<Entity> killCallbackHolders;
    /// Called when this entity is killed.
    MemoryAllocator::List<KillCallback> killCallbacks;
};

static_assert(sizeof(KillCallback) == 56 && sizeof(ArchetypeElement<KillElement>) == 232);
static_assert(sizeof(ArchetypeElement<KillRequest>) == 10 && sizeof(ArchetypeElement<DelayKillRequest>) == 12);

/// Drops the links of a destroyed entity, and frees its callbacks without calling them.
struct KillElementDestroyHandler : IElementDestroyHandlerOf<KillElement> {
    void EntityDestroyed(Allocator& allocator, Archetype<KillElement>& archetype,
                         ArchetypeElement<KillElement>& element);
    void EntityArrayDestroyed(Allocator& allocator, Archetype<KillElement>& archetype,
                              ArchetypeElement<KillElement>* elementsPtr, int32_t count);
};

/// Registers the archetypes of the requests and links. It may come before or after the entity table.
struct DestroyStatePart : IWorldStatePart {
    void Initialize(Allocator& allocator, IndexedPtr statePartPtr);
};

}  // namespace Corvantis::NewWorld
