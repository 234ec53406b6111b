/*
 * Runs one physics step per update from the battle's records. Pending scale changes are turned
 * into new colliders first, then bodies and motions are written into the engine's world by index,
 * the world is stepped, its events are published, and the results go back to the dynamic records.
 * The link between a record and its body is the iteration order of the dynamic set, so that set
 * must not change between FillBodies and ApplyPhysics.
 */
#include "game/battle/physics/UpdatePhysicsWorldSystem.h"

#include "game/battle/physics/ColliderExt.h"
#include "game/battle/physics/PhysicsEvents.h"
#include "game/battle/physics/PhysicsJointStatePart.h"
#include "game/battle/physics/PhysicsLocalStatePart.h"
#include "game/battle/physics/PhysicsStatePart.h"
#include "game/battle/physics/PhysicsStatePartExt.h"

namespace GameLogic {
namespace {

using Corvantis::ServiceLocator;

/// Rebuilds the collider when the scale has changed. The mass that goes with it has lost its lock on turning.
void UpdatePhysicsDataScale(PhysicsData& data, bool updateMass) {
    PhysicsBody& body = data.physicsBody;
    // A body without a collider keeps its scale difference, so a collider that it gets later is
    // still rebuilt to the current scale.
    if (!body.collider.IsValid() || body.scale == body.previousScale) return;
    // Settled before the form is looked at, so a body without a form does not come back here every
    // update for the same change.
    body.previousScale = body.scale;
    if (!body.colliderForm) return;

    // A copy, because the filter and the material are needed while the collider is being replaced.
    const Engine::Collider old = *body.collider.value;
    body.collider = body.colliderForm->CreateCollider(body.scale, old.filter);
    Require(body.collider.value, "collider of a form").material = old.material;
    if (!updateMass) return;

    PhysicsMass& mass = data.dynamicBodyPart.mass;
    const Engine::MassProperties properties = body.collider.MassProperties();
    // The inverse mass is carried over and the rest is derived from the new shape, so a body that
    // grows does not get heavier. This does not set HasMass: a record without the flag goes on
    // using the default mass.
    mass = mass.IsKinematic() ? PhysicsMass::CreateKinematic(properties)
                              : PhysicsMass::CreateDynamicWithInverseMass(properties, mass.inverseMass);
}

Engine::RigidBody CreateRigidBody(Entity entity, PhysicsBody& body, int rbIndex) {
    // Written after any rebuild, which replaces the whole collider value, and renewed in each
    // update because indexes shift as records come and go.
    body.collider.rbIndex = rbIndex;
    return {BodyIdOf(entity), {body.position, body.rotation.ToBodyAngle()}, body.collider.value, body.customTags};
}

Engine::Motion CreateMotion(const DynamicBodyPart& part, const PhysicsMass& defaultPhysicsMass) {
    const PhysicsMass& mass = part.state.Has(DynamicBodyFields::HasMass) ? part.mass : defaultPhysicsMass;
    return {.linearVelocity = part.velocity.linear,
            .angularVelocity = part.velocity.angular,
            .centerOfMass = mass.centerOfMass,
            .inverseMass = mass.IsKinematic() ? 0 : mass.inverseMass,
            .inverseInertia = mass.inverseInertia,
            .linearDamping = part.damping.linear,
            .angularDamping = part.damping.angular};
}

/// A point that meets nothing, so that a world always has a static record.
void CreateStaticEntity() {
    const Entity entity = Entity::Create("Static");
    PhysicsStatePartExt::SetupPhysicsBody(entity, BodyType::Static);
    PhysicsStatePartExt::SetPositionAndRotation(entity, {}, 0);
    // No form is given, so a change of scale would leave this collider as it is.
    PhysicsStatePartExt::SetCollider(entity, ColliderExt::GetBox({}, {}, {.groupIndex = -1}), nullptr);
}

}  // namespace

void UpdatePhysicsWorldSystem::LateInitialize() {
    ServiceLocator<>::Get(_physicsStatePart);
    ServiceLocator<>::Get(_physicsJointStatePart);
    CreateStaticEntity();
}

void UpdatePhysicsWorldSystem::Update(float deltaTime) {
    Engine::PhysicsWorld& world = ServiceLocator<PhysicsLocalStatePart>::Require().GetPhysicsWorld();
    // The extra body is the ground, placed after the static ones. With 3 dynamic and 2 static
    // records, the dynamic bodies take 0 to 2, the static ones 3 and 4, and the ground 5.
    world.Reset(_physicsStatePart->StaticBodiesCount() + 1, _physicsStatePart->DynamicBodiesCount(),
                _physicsJointStatePart->JointDataCount());
    FillBodies(world);
    _physicsJointStatePart->FillJoints(world.Joints());

    world.Step(deltaTime, PhysicsLocalStatePart::ITERATIONS);

    ServiceLocator<PhysicsEventsLocalStatePart>::Require().physicsEvents = {world.CollisionEvents(),
                                                                            world.TriggerEvents()};
    ApplyPhysics(world);
}

void UpdatePhysicsWorldSystem::FillBodies(Engine::PhysicsWorld& world) {
    // Stands in for records whose HasMass flag is not set: a unit circle with a mass of 1.
    const PhysicsMass defaultMass = PhysicsMass::CreateDynamic(Engine::MassProperties::UnitCircle(), 1);
    int index = 0;
    // Dynamic bodies come first so that one index serves both Bodies and Motions; static bodies
    // get no motion.
    for (auto& [entity, data] : *_physicsStatePart->GetSparseSet(BodyType::Dynamic)) {
        // Must precede CreateRigidBody, which takes the collider's pointer and writes its body
        // index.
        UpdatePhysicsDataScale(data, true);
        world.Bodies()[index] = CreateRigidBody(entity, data.physicsBody, index);
        world.Motions()[index++] = CreateMotion(data.dynamicBodyPart, defaultMass);
    }
    for (auto& [entity, data] : *_physicsStatePart->GetSparseSet(BodyType::Static)) {
        UpdatePhysicsDataScale(data, false);
        world.Bodies()[index] = CreateRigidBody(entity, data.physicsBody, index);
        ++index;
    }
    // The ground, for joints to the empty entity.
    world.Bodies()[index] = {BodyIdOf(Entity::EMPTY)};
}

void UpdatePhysicsWorldSystem::ApplyPhysics(Engine::PhysicsWorld& world) {
    for (int index = 0; auto& [entity, data] : *_physicsStatePart->GetSparseSet(BodyType::Dynamic)) {
        const Engine::Pose& pose = world.Bodies()[index].pose;
        const Engine::Motion& motion = world.Motions()[index++];
        // Written straight into the record instead of through SetPosition, so the step does not
        // count as a write of this tick.
        data.physicsBody.position = pose.position;
        data.physicsBody.rotation = Rotation::FromBodyAngle(pose.angle);
        data.dynamicBodyPart.velocity = {motion.linearVelocity, motion.angularVelocity};
    }
}

}  // namespace GameLogic
