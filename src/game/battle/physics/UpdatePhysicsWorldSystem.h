#pragma once

#include "corvantis/world/WorldSystem.h"

namespace Engine {
class PhysicsWorld;
}

namespace GameLogic {

class PhysicsJointStatePart;
class PhysicsStatePart;

/// Hands the records and joints to the physics world, steps it, and copies back where the bodies went.
/// That leaves previous positions and their versions alone, and takes whole turns out of the facings.
class UpdatePhysicsWorldSystem final : public Corvantis::WorldSystem {
public:
    void LateInitialize() override;
    void Update(float deltaTime) override;

private:
    void FillBodies(Engine::PhysicsWorld& world);
    void ApplyPhysics(Engine::PhysicsWorld& world);

    PhysicsStatePart* _physicsStatePart = nullptr;
    PhysicsJointStatePart* _physicsJointStatePart = nullptr;
};

}  // namespace GameLogic
