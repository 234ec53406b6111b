#pragma once

#include <span>
#include <vector>

#include "game/battle/physics/ColliderForms.h"

namespace GameLogic {

struct CollisionData {
    CollisionFilter collisionFilter;
    Engine::PhysicsMaterial material;
};

/// Gives entities their bodies. A record keeps its form by address, so the form must outlive it.
namespace ColliderExt {

[[nodiscard]] PhysicsCollider GetBox(Vec2 offset, Vec2 size, CollisionFilter filter);
[[nodiscard]] PhysicsCollider GetSphere(Vec2 offset, float radius, CollisionFilter filter);
[[nodiscard]] PhysicsCollider GetPolygon(std::span<const Vec2> points, Vec2 scale, CollisionFilter filter);

/// By the entity's stats. Without a `ColliderScale` it keeps its scale, and has the default mass and no damping.
/// Of later changes to those stats, only that of the scale reaches the body.
void ApplyDynamicCollider(Entity entity, const IColliderForm& form, const CollisionData& data);
void ApplyDynamicCollider(Entity entity, const IColliderForm& form, Vec2 scale, float mass, float linearDamping,
                          float angularDamping, const CollisionData& data);
/// Contacts cannot turn the body until its collider is rebuilt, which for a new scale is the very next step.
void MakeColliderDynamic(Entity entity, const Engine::MassProperties& properties, float mass, float linearDamping,
                         float angularDamping);

/// By the entity's `ColliderScale`, or else the scale that it has.
void ApplyKinematicCollider(Entity entity, const IColliderForm& form, const CollisionData& data);
void ApplyKinematicCollider(Entity entity, const IColliderForm& form, Vec2 scale, const CollisionData& data);

/// Exact for a circle and rough otherwise: half a box's longest side but at least 0.5, a hull's largest coordinate.
[[nodiscard]] float RadiusOf(const Engine::Shape& shape);
/// 0 without a collider.
[[nodiscard]] float ReadColliderRadius(Entity entity);
/// For entities that are expected to be round; any other gives its rough radius.
[[nodiscard]] float ReadCircleColliderRadius(Entity entity);
[[nodiscard]] std::vector<float> ReadCircleColliderRadius(std::span<const Entity> entities);

}  // namespace ColliderExt
}  // namespace GameLogic
