/*
 * Subscribes each component store to the destroy event of the entity allocator, which also tells
 * the stores their capacity.
 */
#include "corvantis/world/BaseArchetype.h"

#include "corvantis/world/EntitiesState.h"

namespace Corvantis {

BaseArchetype::BaseArchetype() {
    EntitiesState& entities = ServiceLocator<EntitiesState>::Require();
    // The handler is pure virtual here, so no entity may be destroyed until the derived
    // constructor has run.
    _entityDestroyed = entities.EntityDestroyEvent.Subscribe(this, &BaseArchetype::OnEntityDestroy);
}

BaseArchetype::~BaseArchetype() = default;

int BaseArchetype::EntitiesCapacity() {
    return ServiceLocator<EntitiesState>::Require().EntitiesCapacity();
}

}  // namespace Corvantis
