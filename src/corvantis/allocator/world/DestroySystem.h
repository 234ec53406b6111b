#pragma once

#include "corvantis/allocator/world/WorldElement.h"

namespace Corvantis::NewWorld {

/// Carries out the requests of `DestroyExt`: first the destroys, then the delays, then the kills.
struct DestroySystem : IWorldSystem {
    void Update(Allocator& allocator, IndexedPtr elementPtr, float deltaTime);
};

}  // namespace Corvantis::NewWorld
