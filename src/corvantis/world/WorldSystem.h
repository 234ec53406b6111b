#pragma once

#include "corvantis/world/WorldElement.h"

namespace Corvantis {

/// Logic that runs once in every update of its world.
class WorldSystem : public WorldElement {
public:
    virtual void Update(float deltaTime) {}

protected:
    WorldSystem() = default;
};

}  // namespace Corvantis
