/*
 * Allots entity ids from an array used as a stack and tells an id's successive owners apart by a
 * generation. Creating takes the id at `_entitiesCount` and destroying puts one back; both raise
 * the generation, so old handles stop matching. The constructor makes the shared entity first,
 * which gives it id 0.
 */
#include "corvantis/world/EntitiesState.h"

#include <algorithm>

namespace Corvantis {

EntitiesState::EntitiesState(int entitiesCapacity, int expandStep) : _expandStep(expandStep) {
    if (entitiesCapacity < 0 || entitiesCapacity > MAX_ENTITIES || expandStep < 1) {
        throw OutOfRangeException("The entity capacity or its expand step is out of range.");
    }
    Expand(entitiesCapacity);
    _sharedEntity = CreateEntity();
}

EntitiesState* EntitiesState::Instance() {
    return ServiceLocator<EntitiesState>::Instance();
}

Entity EntitiesState::CreateEntity() {
    if (_entitiesCount == MAX_ENTITIES) throw InvalidOperationException("Every entity id is in use.");
    if (_entitiesCount == EntitiesCapacity()) {
        // Near the limit it grows by less than a step: with a step of 512, a capacity of 65400
        // goes to 65536.
        Expand(_entitiesCount + std::min(_expandStep, MAX_ENTITIES - _entitiesCount));
    }
    const uint16_t id = _freeEntitiesIds[_entitiesCount++];
    return {id, ++_entityIdToGeneration[id]};
}

bool EntitiesState::IsEntityAlive(Entity entity) const {
    return entity.id < EntitiesCapacity() && _entityIdToGeneration[entity.id] == entity.generation;
}

void EntitiesState::DestroyEntity(Entity entity) {
    if (entity.IsEmpty() || !IsEntityAlive(entity)) return;
    EntityDestroyEvent.Invoke(entity);
    // A handler may have destroyed it in turn, and its id must be freed only once.
    if (!IsEntityAlive(entity)) return;
    ++_entityIdToGeneration[entity.id];
    // With ids 0 to 2 in use, destroying 1 writes it to slot 2, where the next create finds it.
    _freeEntitiesIds[--_entitiesCount] = entity.id;
}

void EntitiesState::Expand(int capacity) {
    // Must come before the resize, because the capacity it starts from is the size of the
    // generation array.
    for (int id = EntitiesCapacity(); id < capacity; ++id) _freeEntitiesIds.push_back(static_cast<uint16_t>(id));
    _entityIdToGeneration.resize(capacity, Entity::GENERATION_ZERO);
}

bool EntitiesStateExt::IsExist(Entity entity) {
    return ServiceLocator<EntitiesState>::Require().IsEntityAlive(entity);
}

void EntitiesStateExt::Destroy(Entity entity) {
    ServiceLocator<EntitiesState>::Require().DestroyEntity(entity);
}

}  // namespace Corvantis
