/*
 * Adds `ArchetypesState` and then an `EntitiesState` sized by the capacity set before
 * `Initialize`.
 */
#include "corvantis/world/EntityWorld.h"

#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/EntitiesState.h"

namespace Corvantis {

void EntityWorld::AddStateParts() {
    AddStatePart<ArchetypesState>();
    AddStatePart(std::make_unique<EntitiesState>(_entitiesCapacity));
}

}  // namespace Corvantis
