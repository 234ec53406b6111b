/*
 * Keeps one record per entity in a sparse set keyed by entity id, each record starting with the
 * entity itself. `SetUp` has to run first: it makes the storage and subscribes to the entity
 * table, so that `EntityDestroyed` can drop the record. That method and both clears call the
 * handler, if one is set, before they touch the records.
 */
#include "corvantis/allocator/world/Archetype.h"

#include <cstring>

namespace Corvantis::NewWorld {

bool Archetype<>::SetElement(Allocator& allocator, Entity entity) {
    if (HasElement(allocator, entity)) return false;
    std::byte* record = &_elements.EnsureGet<std::byte>(allocator, entity.id);
    // The slot may still hold the bytes of an earlier element, as after `ClearFast`; without this
    // the new value would not start at zero.
    std::memset(record, 0, _elements.ElementSize());
    std::memcpy(record, &entity, sizeof(entity));
    return true;
}

void Archetype<>::Clear(Allocator& allocator) {
    AnnounceClearing(allocator);
    _elements.Clear(allocator);
}

void Archetype<>::ClearFast(Allocator& allocator) {
    AnnounceClearing(allocator);
    _elements.ClearFast();
}

void Archetype<>::EntityDestroyed(Allocator& allocator, Entity entity) {
    if (!HasElement(allocator, entity)) return;
    if (_destroyHandlerProxy.IsCreated()) {
        _destroyHandlerProxy.Call(allocator, &IElementDestroyHandlerProxy::EntityDestroyed, allocator, *this,
                                  _elements.GetValuePtr(allocator, entity.id));
    }
    RemoveSwapBackElement(allocator, entity);
}

// Calls no handler, unlike the two clears.
void Archetype<>::Dispose() {
    if (!_elements.IsCreated()) return;
    _elements.ClearFast();
    _elements.Dispose();
}

void Archetype<>::SetUp(Allocator& allocator, const Ptr<>& self, int32_t recordSize, int32_t elementsCount,
                        std::optional<int32_t> entitiesCapacity) {
    EntityStatePart& entities = EntityStatePart::Of(allocator);
    // At least one element, or the storage would not know its allocator.
    _elements = {allocator, recordSize, std::max(elementsCount, 1),
                 entitiesCapacity.value_or(entities.EntitiesCapacity())};
    entities.AddSubscriber(allocator, IndexedPtr::Create<Archetype>(self));
}

// An empty archetype still calls the handler, with a count of 0.
void Archetype<>::AnnounceClearing(Allocator& allocator) {
    if (!_destroyHandlerProxy.IsCreated()) return;
    _destroyHandlerProxy.Call(allocator, &IElementDestroyHandlerProxy::EntityArrayDestroyed, allocator, *this,
                              _elements.GetValuePtr(allocator), Count());
}

}  // namespace Corvantis::NewWorld
