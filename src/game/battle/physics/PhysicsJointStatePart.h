#pragma once

#include <span>

#include "corvantis/world/Archetype.h"
#include "corvantis/world/WorldStatePart.h"
#include "game/battle/physics/EntityBodyId.h"
#include "game/battle/physics/PhysicsJoint.h"
#include "game/battle/physics/SquadSpring.h"

namespace GameLogic {

struct PhysicsConstrainedBodyPair {
    /// The empty entity stands for the ground, at the origin.
    Entity entityA;
    Entity entityB;
    /// Whether the two still collide with each other.
    bool enableCollision = false;
};

/// Links a body to its joint.
struct PhysicsJointCompanion {
    Entity jointEntity;
};

/// The component of a joint, which is an entity of its own. It has no effect while a body has no part in the step.
struct JointData {
    PhysicsJoint joint;
    PhysicsConstrainedBodyPair bodyPair;
};

class PhysicsJointStatePart final : public Corvantis::WorldStatePart {
public:
    void Initialize() override;

    [[nodiscard]] int JointDataCount() const { return _jointDataArchetype->Count(); }
    /// Writes `JointDataCount` joints for the physics world.
    void FillJoints(std::span<Engine::Joint> joints) const;

private:
    Corvantis::Archetype<JointData>* _jointDataArchetype = nullptr;
};

namespace JointExt {

/// Ties two bodies, which go on colliding. Returns the joint's entity, which is killed with either of them.
Entity ApplyJoint(Entity entityA, Entity entityB, const SquadSpring& squadSpring);
Entity ApplyJoint(Entity entityA, Entity entityB, Engine::FloatRange distance, float springFrequency,
                  float springDamping);

}  // namespace JointExt
}  // namespace GameLogic
