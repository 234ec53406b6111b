#pragma once

#include "engine/physics/Shape.h"

namespace GameLogic {

/// How a body answers a push.
struct PhysicsMass {
    /// In the body's own space.
    Vec2 centerOfMass;
    float inverseMass = 0;
    /// 0 keeps contacts from turning the body.
    float inverseInertia = 0;

    /// A kinematic body follows its velocity and is never pushed.
    [[nodiscard]] bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic) { _isKinematic = isKinematic; }

    /// A mass that is not positive, as from a missing stat, counts as 1. A shape without extent never turns.
    [[nodiscard]] static PhysicsMass CreateDynamic(const Engine::MassProperties& properties, float mass);
    [[nodiscard]] static PhysicsMass CreateDynamicWithInverseMass(const Engine::MassProperties& properties,
                                                                  float inverseMass);
    [[nodiscard]] static PhysicsMass CreateKinematic(const Engine::MassProperties& properties);

private:
    bool _isKinematic = false;
};

}  // namespace GameLogic
