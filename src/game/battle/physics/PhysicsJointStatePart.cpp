/*
 * Keeps joints as components of entities of their own and translates them into what the physics
 * world takes. `ApplyJoint` creates such an entity, and `FillJoints` later walks the store and
 * turns each pair of entities into body ids.
 */
#include "game/battle/physics/PhysicsJointStatePart.h"

#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/DestroyStatePartExt.h"

namespace GameLogic {
namespace {

using namespace Corvantis;

constexpr int JOINTS_CAPACITY = 32;

}  // namespace

void PhysicsJointStatePart::Initialize() {
    // The other methods use this pointer without a check, so they may run only after `Initialize`.
    _jointDataArchetype = &ArchetypesStateExt::RegisterArchetype<JointData>(JOINTS_CAPACITY);
}

void PhysicsJointStatePart::FillJoints(std::span<Engine::Joint> joints) const {
    for (int index = 0; const auto& element : *_jointDataArchetype) {
        const auto& [joint, pair] = element.value;
        // Joints are written in the order of the store, from index 0 without gaps, so the span
        // needs room for all of them.
        At(joints, index++) = {.bodies = {BodyIdOf(pair.entityA), BodyIdOf(pair.entityB)},
                               .frameA = joint.BodyAFromJoint(),
                               .frameB = joint.BodyBFromJoint(),
                               .constraints = joint.GetConstraints(),
                               .enableCollision = pair.enableCollision};
    }
}

Entity JointExt::ApplyJoint(Entity entityA, Entity entityB, const SquadSpring& squadSpring) {
    return ApplyJoint(entityA, entityB, {squadSpring.minDistance, squadSpring.maxDistance}, squadSpring.springFrequency,
                      squadSpring.springDamping);
}

Entity JointExt::ApplyJoint(Entity entityA, Entity entityB, Engine::FloatRange distance, float springFrequency,
                            float springDamping) {
    const Entity joint = Entity::Create("Joint");
    // With both bodies as kill parents, no joint is left pointing at a body that has been killed.
    DestroyStatePartExt::AddKillParent(joint, entityA);
    DestroyStatePartExt::AddKillParent(joint, entityB);
    ArchetypesStateExt::Get<JointData>(joint) = {
        PhysicsJoint::CreateSpringJoint(distance, springFrequency, springDamping),
        {.entityA = entityA, .entityB = entityB, .enableCollision = true}};
    return joint;
}

}  // namespace GameLogic
