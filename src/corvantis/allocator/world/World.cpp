#include "corvantis/allocator/world/World.h"

#include "corvantis/allocator/memory/ServiceLocator.h"
#include "corvantis/allocator/world/LocalStatePartService.h"
#include "corvantis/messaging/Messenger.h"

namespace Corvantis::NewWorld {

namespace AllocatorManager = MemoryAllocator::AllocatorManager;
using MemoryAllocator::AllocatorScope;

World& World::Create(Allocator& allocator, int32_t elementsCount) {
    const IndexedPtr ptr = IndexedPtr::Create<World>(allocator);
    World& world = ptr.GetValue<World>(allocator);
    world._allocatorId = allocator.Id();
    world._worldElements = {allocator, elementsCount};
    world._worldSystems = {allocator, elementsCount};
    allocator.Services().RegisterService(ptr);
    return world;
}

World& World::Of(const Allocator& allocator) {
    return allocator.Services().GetService<World>();
}

void World::Initialize(std::span<const ProxyPtr<IWorldStatePartProxy>> stateParts,
                       std::span<const ProxyPtr<IWorldSystemProxy>> systems) {
    const AllocatorScope scope = AllocatorManager::GetAllocatorScope(_allocatorId);
    Allocator& allocator = scope.GetAllocator();

    for (const auto& statePart : stateParts) AddWorldElement(allocator, statePart.ToProxy<IWorldElementProxy>());
    for (const auto& system : systems) {
        AddWorldElement(allocator, system.ToProxy<IWorldElementProxy>());
        _worldSystems.Add(allocator, system);
    }

    RunStep(allocator, &IWorldElementProxy::Initialize);
    LocalStatePartService::Initialize(allocator);
    RunStep(allocator, &IWorldElementProxy::LateInitialize);
}

void World::Update(float deltaTime) {
    const AllocatorScope scope = AllocatorManager::GetAllocatorScope(_allocatorId);
    Allocator& allocator = scope.GetAllocator();

    if (!IsStarted()) {
        RunStep(allocator, &IWorldElementProxy::Start);
        Messenger::Send(StartedMessage{_allocatorId});
    }

    ++_tick;
    _time += deltaTime;
    for (const auto& system : _worldSystems.GetEnumerator(allocator)) {
        system.Call(allocator, &IWorldSystemProxy::Update, allocator, system.indexedPtr, deltaTime);
    }
    _allowLateUpdate = true;
}

void World::LateUpdate() {
    if (!std::exchange(_allowLateUpdate, false)) return;
    const AllocatorId allocatorId = _allocatorId;  // a receiver may dispose the world
    Messenger::Send(LateUpdateMessage{allocatorId});
    Messenger::SendAndUnsubscribeAll(LateUpdateOnceMessage{allocatorId});
}

void World::Dispose() {
    const AllocatorScope scope = AllocatorManager::GetAllocatorScope(_allocatorId);
    Messenger::Send(BeginDisposeMessage{_allocatorId});
    RunStep(scope.GetAllocator(), &IWorldElementProxy::Dispose);
    Messenger::Send(DisposedMessage{_allocatorId});
    AllocatorManager::RemoveAllocator(_allocatorId);
}

void World::AddWorldElement(Allocator& allocator, const ProxyPtr<IWorldElementProxy>& element) {
    _worldElements.Add(allocator, element);
    allocator.Services().RegisterService(element.indexedPtr);
}

void World::RunStep(Allocator& allocator, Step step) const {
    for (const auto& element : _worldElements.GetEnumerator(allocator))
        element.Call(allocator, step, allocator, element.indexedPtr);
}

}  // namespace Corvantis::NewWorld
