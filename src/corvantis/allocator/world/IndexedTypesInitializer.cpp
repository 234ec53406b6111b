#include "corvantis/allocator/world/IndexedTypesInitializer.h"

#include "corvantis/allocator/world/DestroyStatePart.h"
#include "corvantis/allocator/world/DestroySystem.h"
#include "corvantis/allocator/world/World.h"

namespace Corvantis::TypeIndexer {

// Written allocators hold the numbers that this order gives.
void IndexedTypesInitializer::Initialize(const ActionOf<TypeTables&>& addOwn) {
    using namespace NewWorld;

    TypeTables tables;
    tables.AddTypes<IIndexedType, KillElement, KillRequest, DelayKillRequest, DestroyRequest, DestroyStatePart,
                    DestroySystem, EntityStatePart, World, IComponent, IWorldElement, IWorldSystem, IWorldStatePart,
                    IAction, IElementDestroyHandler, KillElementDestroyHandler, IKillSubscriber,
                    IEntityDestroySubscriber, Archetype<>>();
    tables.AddProxies<IElementDestroyHandlerProxy, KillElementDestroyHandler>();
    tables.AddProxies<IEntityDestroySubscriberProxy, Archetype<>>();
    tables.AddProxies<IWorldElementProxy, DestroyStatePart, DestroySystem, EntityStatePart>();
    tables.AddProxies<IWorldSystemProxy, DestroySystem>();
    tables.AddProxies<IWorldStatePartProxy, DestroyStatePart, EntityStatePart>();

    addOwn.TryInvoke(tables);
    IndexedTypes::Initialize(std::move(tables));
}

}  // namespace Corvantis::TypeIndexer
