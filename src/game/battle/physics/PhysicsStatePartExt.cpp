/*
 * Reads and writes the physics records by passing each call to the PhysicsStatePart service. Reads
 * of the body go through ReadBody and reads of motion values through ReadMotion, while writes go
 * through GetBody or GetMotion. Position and rotation each keep a version, the tick of a recent
 * write, so that several writes in one tick leave the value from before the first as the previous
 * one. Scale has no version: UpdatePhysicsWorldSystem compares it with previousScale to find out
 * that a collider must be rebuilt.
 */
#include "game/battle/physics/PhysicsStatePartExt.h"

#include "game/battle/physics/PhysicsStatePart.h"

namespace GameLogic::PhysicsStatePartExt {
namespace {

PhysicsStatePart& Part() {
    return Corvantis::ServiceLocator<PhysicsStatePart>::Require();
}
uint32_t Tick() {
    return Part().GetWorld().Tick();
}

const PhysicsBody& ReadBody(Entity entity) {
    return Part().ReadPhysicsData(entity).physicsBody;
}
const DynamicBodyPart& ReadMotion(Entity entity) {
    return Part().ReadPhysicsData(entity).dynamicBodyPart;
}
// Scale and collider writers pass true for modifyStatic; position and rotation writers leave it
// false. A new accessor has to choose between the two.
PhysicsBody& GetBody(Entity entity, bool modifyStatic = false) {
    return GetPhysicsData(entity, modifyStatic).physicsBody;
}
DynamicBodyPart& GetMotion(Entity entity) {
    return GetPhysicsData(entity).dynamicBodyPart;
}

/// Returns whether this is the tick's first stamp.
bool Stamp(uint32_t& version) {
    const uint32_t tick = Tick();
    // The exchange stores the tick even when the answer is false. A version of 0 met in tick 0
    // gives false, so a caller that cares about the very first write must test for 0 itself.
    return std::exchange(version, tick) != tick;
}

}  // namespace

BodyType ReadBodyType(Entity entity) {
    return Part().ReadBodyType(entity);
}

PhysicsData ReadPhysicsData(Entity entity) {
    return Part().ReadPhysicsData(entity);
}

PhysicsData& GetPhysicsData(Entity entity, bool modifyStatic) {
    return Part().GetPhysicsData(entity, modifyStatic);
}

void SetupPhysicsBody(Entity entity, BodyType target) {
    Part().SetupPhysicsBody(entity, target);
}

void RemovePhysicsBody(Entity entity) {
    Part().RemovePhysicsBody(entity);
}

void SetPosition(Entity entity, Vec2 position) {
    PhysicsBody& body = GetBody(entity);
    // Read before Stamp, which overwrites the version.
    const bool isFirst = body.positionVersion == 0;
    // With a version of 3 and position A, writing B and then C in tick 5 leaves A as the previous
    // position, since the second call finds version 5. During tick 0 the version stays 0, so each
    // write there counts as the first and sets both positions.
    if (Stamp(body.positionVersion) || isFirst) body.previousPosition = isFirst ? position : body.position;
    body.position = position;
}

Vec2& GetPosition(Entity entity) {
    PhysicsBody& body = GetBody(entity);
    // Stamps on access, whether or not the caller then writes through the reference. A new record
    // gets no special case here: its initial position becomes the previous one, and in a later
    // tick than 0 a following SetPosition no longer counts as the first.
    if (Stamp(body.positionVersion)) body.previousPosition = body.position;
    return body.position;
}

Vec2 ReadPosition(Entity entity) {
    return ReadBody(entity).position;
}

std::vector<Vec2> ReadPosition(std::span<const Entity> entities) {
    std::vector<Vec2> positions;
    positions.reserve(entities.size());
    // One result for each entity in the given order, so indexes match and duplicates are repeated.
    for (const Entity entity : entities) positions.push_back(ReadPosition(entity));
    return positions;
}

Vec2 ReadAveragePosition(std::span<const Entity> entities) {
    Vec2 sum;
    for (const Entity entity : entities) sum += ReadPosition(entity);
    return sum / static_cast<float>(entities.size());
}

Vec2 ReadPreviousPosition(Entity entity) {
    return ReadBody(entity).previousPosition;
}

float ReadPositionDelta(Entity entity) {
    const PhysicsBody& body = ReadBody(entity);
    // Includes what the physics step added, because the step moves the position but not the
    // previous one. From (0, 0) to (3, 4) gives 5, whatever path was taken between them.
    return glm::distance(body.position, body.previousPosition);
}

void SetRotation(Entity entity, Rotation rotation) {
    PhysicsBody& body = GetBody(entity);
    const bool isFirst = body.rotationVersion == 0;
    if (isFirst || body.rotationVersion != Tick()) {
        body.previousRotation = isFirst ? rotation : body.rotation;
        body.positionVersion = Tick();
    }
    body.rotation = rotation;
}

Rotation& GetRotation(Entity entity) {
    PhysicsBody& body = GetBody(entity);
    if (Stamp(body.rotationVersion)) body.previousRotation = body.rotation;
    return body.rotation;
}

Rotation ReadRotation(Entity entity) {
    return ReadBody(entity).rotation;
}

Rotation ReadPreviousRotation(Entity entity) {
    return ReadBody(entity).previousRotation;
}

void SetPositionAndRotation(Entity entity, Vec2 position, Rotation rotation) {
    // Has to come before the rotation: SetRotation can stamp positionVersion with this tick, after
    // which SetPosition would take the old position as already kept.
    SetPosition(entity, position);
    SetRotation(entity, rotation);
}

bool HasPositionChanged(Entity entity) {
    return ReadBody(entity).positionVersion != Tick();
}

bool HasRotationChanged(Entity entity) {
    return ReadBody(entity).rotationVersion != Tick();
}

bool HasTransformChanged(Entity entity) {
    return HasPositionChanged(entity) || HasRotationChanged(entity);
}

void SetScale(Entity entity, Vec2 scale) {
    PhysicsBody& body = GetBody(entity, true);
    // The old and new scale must differ for the next physics update to rebuild the collider.
    body.previousScale = std::exchange(body.scale, scale);
}

Vec2& GetScale(Entity entity) {
    // Leaves previousScale alone, so a change written through the reference still shows up as a
    // difference in the next physics update.
    return GetBody(entity, true).scale;
}

Vec2 ReadScale(Entity entity) {
    return ReadBody(entity).scale;
}

PhysicsVelocity& GetVelocity(Entity entity) {
    return GetMotion(entity).velocity;
}

PhysicsVelocity ReadVelocity(Entity entity) {
    return ReadMotion(entity).velocity;
}

void SetDamping(Entity entity, PhysicsDamping damping) {
    GetDamping(entity) = damping;
}

PhysicsDamping& GetDamping(Entity entity) {
    return GetMotion(entity).damping;
}

PhysicsDamping ReadDamping(Entity entity) {
    return ReadMotion(entity).damping;
}

void SetMass(Entity entity, PhysicsMass mass) {
    // Goes through GetMass so that the HasMass flag is set along with the value.
    GetMass(entity) = mass;
}

PhysicsMass& GetMass(Entity entity) {
    DynamicBodyPart& motion = GetMotion(entity);
    // Without this flag CreateMotion ignores the stored mass and uses a default one.
    motion.state.Add(DynamicBodyFields::HasMass);
    return motion.mass;
}

PhysicsMass ReadMass(Entity entity) {
    // Gives the stored mass even when HasMass is not set, so it can differ from the mass that the
    // physics step uses.
    return ReadMotion(entity).mass;
}

bool IsKinematic(Entity entity) {
    return ReadMotion(entity).mass.IsKinematic();
}

void SetCollider(Entity entity, PhysicsCollider collider, const IColliderForm* form) {
    PhysicsBody& body = GetBody(entity, true);
    body.collider.ReplaceWith(entity, collider);
    // Kept for later changes of scale, when the form makes the new collider. It is stored as a
    // bare pointer.
    body.colliderForm = form;
}

void RemoveCollider(Entity entity) {
    // colliderForm stays in the record until the next SetCollider overwrites it.
    GetBody(entity, true).collider.Remove(entity);
}

PhysicsCollider ReadCollider(Entity entity) {
    return ReadBody(entity).collider;
}

bool TryReadCollider(Entity entity, PhysicsCollider& collider) {
    // The output is overwritten even when the result is false.
    collider = ReadCollider(entity);
    return collider.IsValid();
}

}  // namespace GameLogic::PhysicsStatePartExt
