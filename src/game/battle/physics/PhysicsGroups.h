#pragma once

#include "corvantis/world/WorldStatePart.h"
#include "corvantis/world/WorldSystemGroup.h"

/// What a world adds to have physics. It also needs a `StatStatePart`, and a `DestroyStatePart` for joints.
namespace GameLogic {

class PhysicsStatePartGroup final : public Corvantis::WorldStatePart {
public:
    void AddStateParts() override;
};

/// Belongs after the systems that set velocities, and before those that look at positions.
class PhysicsSystemGroup final : public Corvantis::WorldSystemGroup {
public:
    void Initialize() override;
};

}  // namespace GameLogic
