#pragma once

#include <cstdint>

#include "runtime/core/Enum.h"

namespace Engine {

/// What a collider does on contact. Queries find it whatever its response.
enum class CollisionResponse : uint8_t { Collide, CollideRaiseCollisionEvents, RaiseTriggerEvents, None };

/// How the values of two materials become that of their contact. Of two policies, the later in this list holds.
enum class CombinePolicy : uint8_t { GeometricMean, Minimum, Maximum, ArithmeticMean };
REFLECT_ENUM(CombinePolicy, GeometricMean, Minimum, Maximum, ArithmeticMean)

struct PhysicsMaterial {
    CollisionResponse collisionResponse = CollisionResponse::Collide;
    CombinePolicy frictionCombinePolicy = CombinePolicy::GeometricMean;
    CombinePolicy restitutionCombinePolicy = CombinePolicy::GeometricMean;
    uint8_t customTags = 0;
    float friction = 0.5f;
    float restitution = 0;

    [[nodiscard]] float FrictionWith(const PhysicsMaterial& other) const;
    [[nodiscard]] float RestitutionWith(const PhysicsMaterial& other) const;

    bool operator==(const PhysicsMaterial&) const = default;
};

}  // namespace Engine
