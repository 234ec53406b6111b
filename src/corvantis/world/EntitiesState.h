#pragma once

#include <cstdint>
#include <vector>

#include "corvantis/world/Entity.h"
#include "corvantis/world/WorldStatePart.h"

namespace Corvantis {

/// Hands out a world's entities. The id freed last is the next to be used.
class EntitiesState final : public WorldStatePart {
public:
    static constexpr int DEFAULT_EXPAND_STEP = 512;
    /// As many as there are 16-bit ids.
    static constexpr int MAX_ENTITIES = 1 << 16;

    explicit EntitiesState(int entitiesCapacity, int expandStep = DEFAULT_EXPAND_STEP);

    /// Null outside an entity world.
    [[nodiscard]] static EntitiesState* Instance();

    /// Raised while the entity is still alive and counted.
    Event<Entity> EntityDestroyEvent;

    /// Stands for the world itself.
    [[nodiscard]] Entity SharedEntity() const { return _sharedEntity; }
    /// The living ones, the shared entity included.
    [[nodiscard]] int EntitiesCount() const { return _entitiesCount; }
    [[nodiscard]] int EntitiesCapacity() const { return static_cast<int>(_entityIdToGeneration.size()); }
    [[nodiscard]] int ExpandStep() const { return _expandStep; }

    /// Throws when every id is in use.
    [[nodiscard]] Entity CreateEntity();
    /// Compares the generation and nothing else, so an empty handle to an id that was never used passes too.
    [[nodiscard]] bool IsEntityAlive(Entity entity) const;
    /// Ignores a stale or empty handle. Game code asks `DestroyStatePartExt` instead.
    void DestroyEntity(Entity entity);

private:
    void Expand(int capacity);

    int _entitiesCount = 0;
    int _expandStep;
    std::vector<uint16_t> _freeEntitiesIds;       // a stack whose top is at `_entitiesCount` and which grows downwards
    std::vector<uint16_t> _entityIdToGeneration;  // odd while the id is in use
    Entity _sharedEntity;
};

/// Shortcuts to the current world's allocator; they throw when there is none.
namespace EntitiesStateExt {

[[nodiscard]] bool IsExist(Entity entity);
void Destroy(Entity entity);

}  // namespace EntitiesStateExt
}  // namespace Corvantis
