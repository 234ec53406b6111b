#pragma once

#include "corvantis/world/Entity.h"
#include "runtime/core/Event.h"

namespace Corvantis {

/// What the component stores of all types have in common: they follow the entity allocator that was registered when
/// they were made, and may outlive it.
class BaseArchetype {
public:
    BaseArchetype(const BaseArchetype&) = delete;
    BaseArchetype& operator=(const BaseArchetype&) = delete;
    virtual ~BaseArchetype();

protected:
    /// Throws when no allocator is registered.
    BaseArchetype();

    [[nodiscard]] static int EntitiesCapacity();

private:
    virtual void OnEntityDestroy(Entity entity) = 0;

    Subscription _entityDestroyed;
};

}  // namespace Corvantis
