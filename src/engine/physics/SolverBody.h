#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/physics/Body.h"

namespace Engine::Internal {

/// The Box2D body behind one `BodyId` slot, and what it was last told. The `b2World` owns that body.
class SolverBody {
public:
    /// The slot of a Box2D body.
    [[nodiscard]] static size_t SlotOf(b2Body& body) { return body.GetUserData().pointer; }

    /// Null while the slot is free.
    [[nodiscard]] b2Body* Body() const { return _body; }
    [[nodiscard]] BodyId Id() const { return _id; }
    /// Only for a body that has fixtures.
    [[nodiscard]] const Collider& GetCollider() const { return *_collider; }
    [[nodiscard]] float InverseMass() const { return _mass.inverseMass; }
    [[nodiscard]] float InverseInertia() const { return _mass.inverseInertia; }

    /// Brings the Box2D body in line with `body`, making it if need be. A static body has no `motion`.
    void Write(b2World& world, const RigidBody& body, const Motion* motion);
    void Read(RigidBody& body, Motion& motion);
    void Destroy(b2World& world);

    /// From the centre of mass to a point given in the body's own space.
    [[nodiscard]] Vec2 ArmTo(Vec2 localPoint) const;

private:
    struct Mass {
        Vec2 center;
        float inverseMass = 0;
        float inverseInertia = 0;

        bool operator==(const Mass&) const = default;
    };

    [[nodiscard]] static Mass MassOf(const Motion* motion);
    [[nodiscard]] float Angle() const { return _pose.angle + (_body->GetAngle() - _solverAngle); }

    void Create(b2World& world, const RigidBody& body, b2BodyType type);
    void CreateFixtures();
    void SetMass(const Mass& mass);
    void SetPose(const Pose& pose);

    b2Body* _body = nullptr;
    BodyId _id;
    Pose _pose;
    float _solverAngle = 0;  // Box2D's angle at `_pose`: it is not told when a round body is turned
    Mass _mass;
    std::optional<Collider> _collider;
};

}  // namespace Engine::Internal
