#pragma once

#include "corvantis/world/WorldSystem.h"

namespace GameLogic {

class PhysicsStatePart;

/// Brings changed stats to the physics records. It hears only of the stats in `TrackChangesStatType`: listing the mass
/// or a damping there is all it takes for their changes to reach bodies too.
class ApplyPhysicsStatsSystem final : public Corvantis::WorldSystem {
public:
    void LateInitialize() override;
    void Update(float deltaTime) override;

private:
    PhysicsStatePart* _physicsStatePart = nullptr;
};

}  // namespace GameLogic
