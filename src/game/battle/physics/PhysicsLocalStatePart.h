#pragma once

#include "corvantis/world/WorldStatePart.h"
#include "engine/physics/PhysicsWorld.h"

namespace GameLogic {

/// Owns the physics world, which the step refills from the records and the queries of `CastExt` read.
class PhysicsLocalStatePart final : public Corvantis::WorldStatePart {
public:
    static constexpr int ITERATIONS = 4;

    [[nodiscard]] Engine::PhysicsWorld& GetPhysicsWorld() { return _physicsWorld; }

private:
    Engine::PhysicsWorld _physicsWorld;
};

}  // namespace GameLogic
