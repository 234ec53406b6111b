#pragma once

#include "corvantis/allocator/collections/List.h"
#include "corvantis/allocator/collections/ProxyEvent.h"
#include "corvantis/allocator/world/WorldElement.h"

namespace Corvantis::NewWorld {

/// Marks a value with `void EntityDestroyed(Allocator&, Entity)`, which is told while the entity still exists.
struct IEntityDestroySubscriber : IIndexedType {};

struct IEntityDestroySubscriberProxy : TypeIndexer::Proxy<3> {
    void EntityDestroyed(void* executor, Allocator& allocator, Entity entity) const {
        Call<Allocator&, Entity>(0, executor, allocator, entity);
    }

    template <class TSource>
    static std::array<CompiledMethod, 1> Compile() {
        return {EntryPoint<TSource, &TSource::EntityDestroyed, Allocator&, Entity>()};
    }
};

/// The entity table. A slot's generation is odd while an entity lives in it; the id freed last is handed out next.
class EntityStatePart : public IWorldStatePart {
public:
    using Subscriber = ProxyPtr<IEntityDestroySubscriberProxy>;

    static constexpr bool HOLDS_ADDRESS = true;
    static constexpr int32_t MAX_ENTITIES = UINT16_MAX;

    EntityStatePart(int32_t entitiesCapacity, int32_t expandStep);

    [[nodiscard]] static EntityStatePart& Of(const Allocator& allocator);

    /// The first entity, made at the set-up.
    [[nodiscard]] Entity SharedEntity() const { return _sharedEntity; }
    [[nodiscard]] int32_t EntitiesCount() const { return _entitiesCount; }
    [[nodiscard]] int32_t EntitiesCapacity() const { return _entitiesCapacity; }
    [[nodiscard]] int32_t ExpandStep() const { return _expandStep; }

    void Initialize(Allocator& allocator, IndexedPtr elementPtr);

    /// Throws when `MAX_ENTITIES` live.
    [[nodiscard]] Entity CreateEntity(Allocator& allocator);
    /// Does nothing unless `IsLiving`.
    void DestroyEntity(Allocator& allocator, Entity entity);

    /// Whether the slot has the handle's generation, which an empty handle shares with a slot that was never used.
    [[nodiscard]] bool IsEntityExist(const Allocator& allocator, Entity entity) const;
    [[nodiscard]] bool IsLiving(const Allocator& allocator, Entity entity) const {
        return entity.generation % 2 == 1 && IsEntityExist(allocator, entity);
    }

    /// May come before the set-up.
    void AddSubscriber(Allocator& allocator, const Subscriber& subscriber);
    void RemoveSubscriber(const Allocator& allocator, const Subscriber& subscriber) {
        _entityDestroySubscribers.UnSubscribe(allocator, subscriber);
    }

private:
    void EnsureSubscribers(Allocator& allocator);
    void AddSlots(Allocator& allocator, int32_t from, int32_t newCapacity);

    Entity _sharedEntity;
    int32_t _entitiesCount = 0;
    int32_t _entitiesCapacity = 0;
    int32_t _expandStep = 0;
    [[maybe_unused]] uint32_t _padding = 0;
    /// Both are addressed by position, and their own counts stay 0. The free ids lie from `_entitiesCount` on.
    MemoryAllocator::List<uint16_t> _freeEntitiesIds;
    MemoryAllocator::List<uint16_t> _entityIdToGeneration;
    MemoryAllocator::ProxyEvent<IEntityDestroySubscriberProxy> _entityDestroySubscribers;
};

static_assert(sizeof(EntityStatePart) == 248);

}  // namespace Corvantis::NewWorld
