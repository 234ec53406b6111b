#pragma once

#include "corvantis/extensions/EnumMask.h"
#include "game/battle/physics/PhysicsCollider.h"
#include "game/battle/physics/PhysicsMass.h"
#include "game/battle/physics/Rotation.h"

namespace GameLogic {

class IColliderForm;

enum class BodyType {
    /// The entity has no record.
    None,
    /// It has a place, but the physics step never sees it.
    NoPhysics,
    /// The step moves it. Kinematic bodies are of this type too.
    Dynamic,
    Static,
};

/// On the ground plane: nothing in a battle leaves it, so there is neither a vertical speed nor gravity.
struct PhysicsVelocity {
    Vec2 linear;
    /// Counter-clockwise, in radians per second.
    float angular = 0;
};

/// A steady acceleration ends at a speed of acceleration / damping.
struct PhysicsDamping {
    float linear = 0;
    float angular = 0;
};

struct PhysicsBody {
    /// Handed to the physics world with the body.
    uint8_t customTags = 0;
    /// The ticks in which the previous position and rotation were last captured; 0 for never.
    uint32_t positionVersion = 0;
    uint32_t rotationVersion = 0;
    Vec2 previousPosition;
    Rotation previousRotation;
    /// The step rebuilds the collider whenever `scale` differs from this.
    Vec2 previousScale;
    Vec2 position;
    Rotation rotation;
    Vec2 scale;
    PhysicsCollider collider;
    /// Builds the collider for a new scale. It belongs to a config.
    const IColliderForm* colliderForm = nullptr;
};

enum class DynamicBodyFields { HasMass };

struct DynamicBodyPart {
    /// Which values were set; without `HasMass` the body weighs as a unit circle of mass 1.
    Corvantis::EnumMask<DynamicBodyFields> state;
    PhysicsVelocity velocity;
    PhysicsMass mass;
    PhysicsDamping damping;
};

/// All that the battle knows of an entity's place and motion. The default is all zero, the scale too.
struct PhysicsData {
    PhysicsBody physicsBody;
    /// Only a `Dynamic` body makes use of it.
    DynamicBodyPart dynamicBodyPart;
};

}  // namespace GameLogic
