/*
 * Builds colliders from authored forms and writes them, with scale, mass and damping, into an
 * entity's physics records. The short overloads read the scale, and for a dynamic body the mass
 * and damping too, and hand them to the long ones. Those run ApplyCollider first, then derive the
 * mass record from the mass properties it returns. The radius functions reduce a shape to one
 * number.
 */
#include "game/battle/physics/ColliderExt.h"

#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/stats/StatsContext.h"

namespace GameLogic::ColliderExt {
namespace {

using namespace PhysicsStatePartExt;
using Engine::Shape;

/// A box counts as this tall when its radius is taken.
constexpr float BOX_HEIGHT = 1;

float ReadPositiveStat(Entity entity, PhysicsStatType statType) {
    return StatEntityExt::ReadStat(entity, statType).Stat().PositiveValue();
}

bool HasScaleStat(Entity entity) {
    return StatEntityExt::HasStat(entity, PhysicsStatType::ColliderScale);
}

Vec2 ScaleOf(Entity entity) {
    return HasScaleStat(entity) ? Vec2(ReadPositiveStat(entity, PhysicsStatType::ColliderScale)) : ReadScale(entity);
}

/// Returns the mass properties of the new collider.
Engine::MassProperties ApplyCollider(Entity entity, const IColliderForm& form, Vec2 scale, const CollisionData& data) {
    PhysicsCollider collider = form.CreateCollider(scale, data.collisionFilter);
    Require(collider.value, "collider of a form").material = data.material;
    // Kinematic bodies pass through here as Dynamic too; the mass record that their caller writes
    // next is what sets them apart.
    SetupPhysicsBody(entity, BodyType::Dynamic);
    SetScale(entity, scale);
    SetCollider(entity, collider, &form);
    return collider.MassProperties();
}

}  // namespace

PhysicsCollider GetBox(Vec2 offset, Vec2 size, CollisionFilter filter) {
    return {Engine::Collider{Shape::Box(size, offset), filter}};
}

PhysicsCollider GetSphere(Vec2 offset, float radius, CollisionFilter filter) {
    return {Engine::Collider{Shape::Circle(radius, offset), filter}};
}

PhysicsCollider GetPolygon(std::span<const Vec2> points, Vec2 scale, CollisionFilter filter) {
    std::vector<Vec2> scaled(points.begin(), points.end());
    // Scaling comes before the hull is built and works per axis: point (1, 2) at scale (2, 0.5)
    // becomes (2, 1).
    for (Vec2& point : scaled) point *= scale;
    return {Engine::Collider{Shape::Hull(scaled), filter}};
}

void ApplyDynamicCollider(Entity entity, const IColliderForm& form, const CollisionData& data) {
    // `ColliderScale` decides for the other stats as well: without it, mass and both dampings are
    // passed as 0 even if the entity has stats for them.
    const auto stat = [&](PhysicsStatType type) { return HasScaleStat(entity) ? ReadPositiveStat(entity, type) : 0; };
    ApplyDynamicCollider(entity, form, ScaleOf(entity), stat(PhysicsStatType::Mass),
                         stat(PhysicsStatType::LinearDamping), stat(PhysicsStatType::AngularDamping), data);
}

void ApplyDynamicCollider(Entity entity, const IColliderForm& form, Vec2 scale, float mass, float linearDamping,
                          float angularDamping, const CollisionData& data) {
    MakeColliderDynamic(entity, ApplyCollider(entity, form, scale, data), mass, linearDamping, angularDamping);
}

void MakeColliderDynamic(Entity entity, const Engine::MassProperties& properties, float mass, float linearDamping,
                         float angularDamping) {
    PhysicsMass unturnable = PhysicsMass::CreateDynamic(properties, mass);
    // With no inverse inertia, contact impulses change the body's velocity but not its spin. It
    // must be cleared before SetMass stores the record.
    unturnable.inverseInertia = 0;
    SetDamping(entity, {linearDamping, angularDamping});
    SetMass(entity, unturnable);
}

void ApplyKinematicCollider(Entity entity, const IColliderForm& form, const CollisionData& data) {
    ApplyKinematicCollider(entity, form, ScaleOf(entity), data);
}

void ApplyKinematicCollider(Entity entity, const IColliderForm& form, Vec2 scale, const CollisionData& data) {
    SetMass(entity, PhysicsMass::CreateKinematic(ApplyCollider(entity, form, scale, data)));
}

float RadiusOf(const Shape& shape) {
    using namespace Generic::Float2MathExt;
    if (shape.Type() == Engine::ShapeType::Circle) return shape.Radius();
    // A box of 3 by 2 gives 1.5; one of 0.4 by 0.6 is raised to BOX_HEIGHT and gives 0.5.
    if (shape.Type() == Engine::ShapeType::Box) return std::max(Max(shape.Size()), BOX_HEIGHT) / 2;

    float radius = 0;
    // Measured from the body's origin by the larger coordinate, not the length: vertex (3, -4)
    // counts as 4, not 5.
    for (const Vec2 vertex : shape.Vertices()) radius = std::max(radius, Max(Abs(vertex)));
    return radius;
}

float ReadColliderRadius(Entity entity) {
    const PhysicsCollider collider = ReadCollider(entity);
    return collider.IsValid() ? RadiusOf(collider.value->shape) : 0;
}

float ReadCircleColliderRadius(Entity entity) {
    return ReadColliderRadius(entity);
}

std::vector<float> ReadCircleColliderRadius(std::span<const Entity> entities) {
    std::vector<float> radii;
    radii.reserve(entities.size());
    // An entity without a collider adds 0, so the radii keep the indexes of the entities.
    for (const Entity entity : entities) radii.push_back(ReadCircleColliderRadius(entity));
    return radii;
}

}  // namespace GameLogic::ColliderExt
