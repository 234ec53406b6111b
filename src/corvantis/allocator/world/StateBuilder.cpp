#include "corvantis/allocator/world/StateBuilder.h"

#include "corvantis/allocator/world/EntityStatePart.h"
#include "corvantis/allocator/world/World.h"

namespace Corvantis::NewWorld {
namespace {

constexpr int32_t ELEMENTS_CAPACITY = 64;
constexpr int32_t ENTITIES_EXPAND_STEP = 512;

}  // namespace

AllocatorId StateBuilder::Build(int32_t initialSize, int32_t maxSize) {
    _allocator = &MemoryAllocator::AllocatorManager::CreateAllocator(initialSize, maxSize);
    {
        const MemoryAllocator::AllocatorScope scope(*_allocator);
        AddStateParts();
        AddSystems();
    }
    World::Create(*_allocator, ELEMENTS_CAPACITY).Initialize(_stateParts, _systems);
    return _allocator->Id();
}

void EntityStateBuilder::AddStateParts() {
    AddStatePart(EntityStatePart(_entitiesCapacity, ENTITIES_EXPAND_STEP));
}

}  // namespace Corvantis::NewWorld
