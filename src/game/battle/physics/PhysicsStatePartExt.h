#pragma once

#include <span>
#include <vector>

#include "game/battle/physics/PhysicsData.h"

/// How the battle reads and writes the physics records of the current world.
///
/// `Read…` changes nothing and gives defaults for an entity without a record. `Get…` and `Set…` create the record.
/// A reference from `Get…` ends when any entity loses its record or changes its body type.
/// The first write of a position in a tick keeps the old one as the previous; the physics step keeps nothing.
namespace GameLogic::PhysicsStatePartExt {

[[nodiscard]] BodyType ReadBodyType(Entity entity);
[[nodiscard]] PhysicsData ReadPhysicsData(Entity entity);
[[nodiscard]] PhysicsData& GetPhysicsData(Entity entity, bool modifyStatic = false);
void SetupPhysicsBody(Entity entity, BodyType target);
void RemovePhysicsBody(Entity entity);

/// The very first position is also the previous one.
void SetPosition(Entity entity, Vec2 position);
[[nodiscard]] Vec2& GetPosition(Entity entity);
[[nodiscard]] Vec2 ReadPosition(Entity entity);
[[nodiscard]] std::vector<Vec2> ReadPosition(std::span<const Entity> entities);
/// NaN for no entities.
[[nodiscard]] Vec2 ReadAveragePosition(std::span<const Entity> entities);
[[nodiscard]] Vec2 ReadPreviousPosition(Entity entity);
/// The distance from the previous position.
[[nodiscard]] float ReadPositionDelta(Entity entity);

/// Stamps the position's version, not the rotation's, so set the position first. For an entity that is only ever turned
/// this way the previous rotation is the new one, and spell hits count on `HasTransformChanged` staying true for it.
void SetRotation(Entity entity, Rotation rotation);
/// Keeps the facing of the tick's start as the previous one.
[[nodiscard]] Rotation& GetRotation(Entity entity);
[[nodiscard]] Rotation ReadRotation(Entity entity);
[[nodiscard]] Rotation ReadPreviousRotation(Entity entity);
void SetPositionAndRotation(Entity entity, Vec2 position, Rotation rotation);

// Mind the sense: each is true when the value was NOT stamped in this tick.
[[nodiscard]] bool HasPositionChanged(Entity entity);
[[nodiscard]] bool HasRotationChanged(Entity entity);
[[nodiscard]] bool HasTransformChanged(Entity entity);

/// Makes the old scale the previous one on every call, which `GetScale` does not.
void SetScale(Entity entity, Vec2 scale);
[[nodiscard]] Vec2& GetScale(Entity entity);
[[nodiscard]] Vec2 ReadScale(Entity entity);

[[nodiscard]] PhysicsVelocity& GetVelocity(Entity entity);
[[nodiscard]] PhysicsVelocity ReadVelocity(Entity entity);

void SetDamping(Entity entity, PhysicsDamping damping);
[[nodiscard]] PhysicsDamping& GetDamping(Entity entity);
[[nodiscard]] PhysicsDamping ReadDamping(Entity entity);

void SetMass(Entity entity, PhysicsMass mass);
/// From now on the record's mass counts, whatever is written to it.
[[nodiscard]] PhysicsMass& GetMass(Entity entity);
[[nodiscard]] PhysicsMass ReadMass(Entity entity);
[[nodiscard]] bool IsKinematic(Entity entity);

/// Without a form the collider does not follow the scale. The form must outlive the record.
void SetCollider(Entity entity, PhysicsCollider collider, const IColliderForm* form);
void RemoveCollider(Entity entity);
[[nodiscard]] PhysicsCollider ReadCollider(Entity entity);
bool TryReadCollider(Entity entity, PhysicsCollider& collider);

}  // namespace GameLogic::PhysicsStatePartExt
