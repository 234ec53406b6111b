/*
 * Hands out entity ids and tells current handles from outdated ones. The free ids form a stack
 * whose top is the entity count: creating reads the id there and moves up, destroying moves down
 * and writes the id back. Both raise the slot's generation by one, so it alternates between odd
 * and even. Initialize must run before the first entity is created, as the constructor only notes
 * the capacity.
 */
#include "corvantis/allocator/world/EntityStatePart.h"

#include "corvantis/allocator/memory/ServiceLocator.h"

namespace Corvantis::NewWorld {
namespace {

constexpr int32_t SUBSCRIBERS_CAPACITY = 128;

}  // namespace

// A step of at least 1 makes sure that a full table gains a slot when it grows.
EntityStatePart::EntityStatePart(int32_t entitiesCapacity, int32_t expandStep)
    : _entitiesCapacity(std::clamp(entitiesCapacity, 0, MAX_ENTITIES)),
      _expandStep(std::clamp(expandStep, 1, MAX_ENTITIES)) {}

EntityStatePart& EntityStatePart::Of(const Allocator& allocator) {
    return allocator.Services().GetService<EntityStatePart>();
}

void EntityStatePart::Initialize(Allocator& allocator, IndexedPtr) {
    // Slots come first, since the shared entity takes one. With a capacity of 0, CreateEntity adds
    // them itself.
    AddSlots(allocator, 0, _entitiesCapacity);
    EnsureSubscribers(allocator);
    _sharedEntity = CreateEntity(allocator);
}

Entity EntityStatePart::CreateEntity(Allocator& allocator) {
    if (_entitiesCount == MAX_ENTITIES) throw InvalidOperationException("The world cannot hold more entities.");
    if (_entitiesCount == _entitiesCapacity) {
        AddSlots(allocator, _entitiesCapacity, std::min(_entitiesCapacity + _expandStep, MAX_ENTITIES));
    }
    // If ids 0 to 2 live and 1 is destroyed, the count drops to 2 and position 2 holds 1. The next
    // call returns id 1 with generation 3.
    const uint16_t id = _freeEntitiesIds.Item(allocator, _entitiesCount);
    ++_entitiesCount;
    return {id, ++_entityIdToGeneration.Item(allocator, id), allocator.Id()};
}

void EntityStatePart::DestroyEntity(Allocator& allocator, Entity entity) {
    if (!IsLiving(allocator, entity)) return;
    _entityDestroySubscribers.Call(allocator, &IEntityDestroySubscriberProxy::EntityDestroyed, allocator, entity);

    // A subscriber may have destroyed it meanwhile, and its id must be freed only once.
    if (!IsLiving(allocator, entity)) return;
    // Outdates every handle to this entity. The step from 65535 wraps to 0, which is still even.
    ++_entityIdToGeneration.Item(allocator, entity.id);
    _freeEntitiesIds.Item(allocator, --_entitiesCount) = entity.id;
}

bool EntityStatePart::IsEntityExist(const Allocator& allocator, Entity entity) const {
    return entity.id < _entitiesCapacity && _entityIdToGeneration.Item(allocator, entity.id) == entity.generation;
}

void EntityStatePart::AddSubscriber(Allocator& allocator, const Subscriber& subscriber) {
    EnsureSubscribers(allocator);
    _entityDestroySubscribers.Subscribe(allocator, subscriber);
}

void EntityStatePart::EnsureSubscribers(Allocator& allocator) {
    // Keeps the subscribers that were added before the set-up.
    if (!_entityDestroySubscribers.IsCreated()) _entityDestroySubscribers = {allocator, SUBSCRIBERS_CAPACITY};
}

void EntityStatePart::AddSlots(Allocator& allocator, int32_t from, int32_t newCapacity) {
    _freeEntitiesIds.EnsureCapacity(allocator, newCapacity);
    _entityIdToGeneration.EnsureCapacity(allocator, newCapacity);
    // Growth happens only when no id is free, so the new ids can fill the positions of the same
    // number.
    for (int32_t id = from; id < newCapacity; ++id) {
        _freeEntitiesIds.Item(allocator, id) = static_cast<uint16_t>(id);
        _entityIdToGeneration.Item(allocator, id) = Entity::GENERATION_ZERO;
    }
    _entitiesCapacity = newCapacity;
}

}  // namespace Corvantis::NewWorld
