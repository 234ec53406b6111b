#pragma once

#include <cstdint>
#include <optional>

#include "engine/physics/CollisionFilter.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Shape.h"

namespace Engine {

struct Collider {
    Shape shape;
    CollisionFilter filter;
    PhysicsMaterial material;

    bool operator==(const Collider&) const = default;
};

/// What makes a body the same one from step to step. The world keeps a table by `slot`, so slots should be small;
/// a slot that is used again must come with another `generation`.
struct BodyId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    auto operator<=>(const BodyId&) const = default;
};

struct BodyPair {
    BodyId a;
    BodyId b;

    auto operator<=>(const BodyPair&) const = default;
};

struct RigidBody {
    BodyId id;
    Pose pose;
    /// A body without one still moves and can be joined.
    std::optional<Collider> collider;
    /// For the caller's own use.
    uint8_t customTags = 0;
};

/// What a body that can move has beyond a static one.
struct Motion {
    /// That of the centre of mass.
    Vec2 linearVelocity;
    /// Counter-clockwise, in radians per second.
    float angularVelocity = 0;
    /// In the body's own space.
    Vec2 centerOfMass;
    /// 0 makes the body kinematic: it follows its velocity and is never pushed.
    float inverseMass = 1;
    /// 0 keeps contacts from turning it.
    float inverseInertia = 0;
    /// A step divides the velocity by 1 + damping × time, so a steady acceleration ends at acceleration / damping.
    float linearDamping = 0;
    float angularDamping = 0;
};

}  // namespace Engine
