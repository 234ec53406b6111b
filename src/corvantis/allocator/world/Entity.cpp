/*
 * Forwards the creation, test and destruction of entities to the EntityStatePart of an allocator,
 * so a handle holds no state of the table itself. Forms without an allocator first find it by id.
 */
#include "corvantis/allocator/world/Entity.h"

#include <fmt/format.h>

#include "corvantis/allocator/world/EntityStatePart.h"

namespace Corvantis::NewWorld {

Entity Entity::Create(Allocator& allocator) {
    return EntityStatePart::Of(allocator).CreateEntity(allocator);
}

Entity Entity::Create(const AllocatorId& allocatorId) {
    return Create(MemoryAllocator::AllocatorManager::GetAllocator(allocatorId));
}

std::string Entity::ToString() const {
    return fmt::format("Entity Id: {0} Gen: {1}", id, generation);
}

bool EntityExt::IsExist(Entity entity, Allocator& allocator) {
    return EntityStatePart::Of(allocator).IsEntityExist(allocator, entity);
}

bool EntityExt::IsExist(Entity entity) {
    return IsExist(entity, entity.GetAllocator());
}

// Skips the request queue of DestroyExt, so neither kill callbacks nor linked children are dealt
// with.
void EntityExt::Destroy(Entity entity, Allocator& allocator) {
    EntityStatePart::Of(allocator).DestroyEntity(allocator, entity);
}

void EntityExt::Destroy(Entity entity) {
    Destroy(entity, entity.GetAllocator());
}

}  // namespace Corvantis::NewWorld
