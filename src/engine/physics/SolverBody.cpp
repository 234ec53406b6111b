/*
 * Mirrors one rigid body of the caller into a Box2D body and back. A write derives the mass, makes
 * the Box2D body anew when its id, type or collider differs, then passes on mass and pose only
 * where they changed, but velocities each time there is a motion. The cached copies of what was
 * last told decide this, and let a read recover the angle. Reading needs a body that a write has
 * made.
 */
#include "engine/physics/SolverBody.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/Box2dMath.h"
#include "engine/physics/Limits.h"

namespace Engine::Internal {
namespace {

/// A body heavier than this is as good as kinematic.
constexpr float LEAST_INVERSE_MASS = 1e-12f;

b2CircleShape CircleOf(Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(center);
    circle.m_radius = radius;
    return circle;
}

/// Filled by hand: the vertices are a hull already, and `b2PolygonShape::Set` aborts on a thin one.
b2PolygonShape PolygonOf(Vec2 first, std::span<const Vec2> others) {
    b2PolygonShape polygon;
    polygon.m_vertices[polygon.m_count++] = ToBox2d(first);
    for (const Vec2 vertex : others) polygon.m_vertices[polygon.m_count++] = ToBox2d(vertex);
    for (int i = 0; i < polygon.m_count; ++i) {
        // Points outward when the vertices run counterclockwise: the edge (1, 0) gives (0, -1).
        // Two vertices get opposite normals, one for each side of the segment.
        polygon.m_normals[i] = b2Cross(polygon.m_vertices[(i + 1) % polygon.m_count] - polygon.m_vertices[i], 1);
        polygon.m_normals[i].Normalize();
    }
    return polygon;
}

}  // namespace

SolverBody::Mass SolverBody::MassOf(const Motion* motion) {
    // The negated comparison also catches NaN, so such a motion gives a kinematic body.
    if (!motion || !(motion->inverseMass >= LEAST_INVERSE_MASS)) return {};
    return {PhysicsLimits::Bounded(motion->centerOfMass), PhysicsLimits::Positive(motion->inverseMass),
            motion->inverseInertia >= LEAST_INVERSE_MASS ? PhysicsLimits::Positive(motion->inverseInertia) : 0};
}

void SolverBody::Write(b2World& world, const RigidBody& body, const Motion* motion) {
    const Mass mass = MassOf(motion);
    const b2BodyType type = !motion ? b2_staticBody : mass.inverseMass > 0 ? b2_dynamicBody : b2_kinematicBody;
    if (!_body || _id != body.id || _body->GetType() != type || _collider != body.collider) Create(world, body, type);
    // Before the pose, since SetPose looks at the centre of mass, and before the velocities, since
    // SetMassData can change the linear one.
    if (_mass != mass) SetMass(mass);
    if (_pose != body.pose) SetPose(body.pose);
    if (motion) {
        _body->SetLinearVelocity(ToBox2d(motion->linearVelocity));
        _body->SetAngularVelocity(motion->angularVelocity);
    }
}

void SolverBody::Read(RigidBody& body, Motion& motion) {
    // Angle() must run before _solverAngle is renewed: with a pose angle of 2.0, _solverAngle 0.5
    // and Box2D now at 0.6, the body reads 2.1.
    _pose = {FromBox2d(_body->GetPosition()), Angle()};
    _solverAngle = _body->GetAngle();
    body.pose = _pose;
    motion.linearVelocity = FromBox2d(_body->GetLinearVelocity());
    motion.angularVelocity = _body->GetAngularVelocity();
}

void SolverBody::Destroy(b2World& world) {
    if (_body) world.DestroyBody(_body);
    *this = {};
}

Vec2 SolverBody::ArmTo(Vec2 localPoint) const {
    return Pose{.angle = Angle()}.ToWorld(localPoint - _mass.center);
}

void SolverBody::Create(b2World& world, const RigidBody& body, b2BodyType type) {
    Destroy(world);
    b2BodyDef definition;
    definition.type = type;
    definition.position = ToBox2d(body.pose.position);
    definition.angle = body.pose.angle;
    definition.userData.pointer = body.id.slot;
    _body = world.CreateBody(&definition);
    _id = body.id;
    _pose = body.pose;
    _solverAngle = body.pose.angle;
    _collider = body.collider;
    if (_collider) CreateFixtures();
}

void SolverBody::CreateFixtures() {
    const CollisionResponse response = _collider->material.collisionResponse;
    if (response == CollisionResponse::None) return;
    const auto add = [&](const b2Shape& piece) {
        b2FixtureDef definition;
        definition.shape = &piece;
        definition.isSensor = response == CollisionResponse::RaiseTriggerEvents;
        // Box2D clones the shape, so a temporary will do. The density stays 0, which leaves the
        // mass to SetMass.
        _body->CreateFixture(&definition);
    };

    const std::span<const Vec2> vertices = _collider->shape.Vertices();
    if (vertices.size() == 1) return add(CircleOf(vertices[0], _collider->shape.Radius()));

    // With too many vertices for one polygon, it becomes a fan of slices, each sharing an edge with the next.
    constexpr size_t RIM_VERTICES = b2_maxPolygonVertices - 1;
    std::span<const Vec2> rim = vertices.subspan(1);
    // With Box2D's usual limit of 8, 12 vertices give the slices 0 to 7, then 0 with 7 to 11. At
    // least two rim vertices remain for the last slice.
    for (; rim.size() > RIM_VERTICES; rim = rim.subspan(RIM_VERTICES - 1))
        add(PolygonOf(vertices[0], rim.first(RIM_VERTICES)));
    add(PolygonOf(vertices[0], rim));
}

// The inverse mass is above zero here: losing it changes the type, and Create then resets _mass to
// the same zeros.
void SolverBody::SetMass(const Mass& mass) {
    b2MassData data{.mass = 1 / mass.inverseMass, .center = ToBox2d(mass.center), .I = 0};
    if (mass.inverseInertia > 0) {
        // Box2D takes the inertia about the origin, and aborts if rounding leaves none about the centre.
        const float ofOffset = data.mass * glm::dot(mass.center, mass.center);
        // Mass 2 centred at (3, 4) adds 50, so an inverse inertia of 0.1 gives 60.
        data.I = std::max(1 / mass.inverseInertia + ofOffset, ofOffset * 1.0001f);
    }
    _body->SetMassData(&data);
    _mass = mass;
}

void SolverBody::SetPose(const Pose& pose) {
    // A crowd turns every body on every step, and moving one costs a visit to the broad phase.
    const bool isRound = _mass.center == Vec2() && (!_collider || _collider->shape.IsRound());
    // When a round body only turns, _solverAngle stays as it was, and Angle() adds Box2D's later
    // rotation to the new pose angle.
    if (!isRound || pose.position != _pose.position) {
        _body->SetTransform(ToBox2d(pose.position), pose.angle);
        _solverAngle = pose.angle;
    }
    _pose = pose;
}

}  // namespace Engine::Internal
