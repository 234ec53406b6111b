#pragma once

#include "corvantis/world/World.h"

namespace Corvantis {

/// A world with entities and components.
class EntityWorld : public World {
public:
    /// How many entities fit before the allocator first grows.
    [[nodiscard]] int EntitiesCapacity() const { return _entitiesCapacity; }

protected:
    EntityWorld() = default;

    /// Counts only before `Initialize`.
    void SetEntitiesCapacity(int capacity) { _entitiesCapacity = capacity; }

    /// An override calls this first; the parts that it then adds can register stores, even in their constructors.
    void AddStateParts() override;

private:
    int _entitiesCapacity = 0;
};

}  // namespace Corvantis
