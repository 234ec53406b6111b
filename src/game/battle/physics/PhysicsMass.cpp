/*
 * Turns a shape's mass properties into the inverse values a body is stored with.
 */
#include "game/battle/physics/PhysicsMass.h"

namespace GameLogic {

PhysicsMass PhysicsMass::CreateDynamic(const Engine::MassProperties& properties, float mass) {
    // A mass of 4 gives 0.25; a mass of 0 gives 1.
    return CreateDynamicWithInverseMass(properties, mass > 0 ? 1 / mass : 1);
}

PhysicsMass PhysicsMass::CreateDynamicWithInverseMass(const Engine::MassProperties& properties, float inverseMass) {
    PhysicsMass mass;
    mass.centerOfMass = properties.center;
    mass.inverseMass = inverseMass;
    // `inertia` counts per unit of mass: an inverse mass of 0.5 and an inertia of 2 give 0.25.
    mass.inverseInertia = properties.inertia > 0 ? inverseMass / properties.inertia : 0;
    return mass;
}

PhysicsMass PhysicsMass::CreateKinematic(const Engine::MassProperties& properties) {
    PhysicsMass mass = CreateDynamicWithInverseMass(properties, 0);
    mass.SetIsKinematic(true);
    return mass;
}

}  // namespace GameLogic
