/*
 * Computes a contact's friction and restitution in two steps: one policy combines both materials'
 * values, then the result is brought into range, up to LARGEST for friction and 1 for restitution.
 */
#include "engine/physics/PhysicsMaterial.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Limits.h"

namespace Engine {
namespace {

float Combine(CombinePolicy policy, float a, float b) {
    switch (policy) {
        case CombinePolicy::Minimum: return std::min(a, b);
        case CombinePolicy::Maximum: return std::max(a, b);
        case CombinePolicy::ArithmeticMean: return (a + b) / 2;
        case CombinePolicy::GeometricMean: break;
    }
    // A negative product gives NaN, which Positive() turns into 0.
    return std::sqrt(a * b);
}

}  // namespace

float PhysicsMaterial::FrictionWith(const PhysicsMaterial& other) const {
    // The larger enum value wins: Minimum against Maximum, with frictions of 0.2 and 0.6, gives
    // 0.6.
    const CombinePolicy policy = std::max(frictionCombinePolicy, other.frictionCombinePolicy);
    return PhysicsLimits::Positive(Combine(policy, friction, other.friction));
}

float PhysicsMaterial::RestitutionWith(const PhysicsMaterial& other) const {
    const CombinePolicy policy = std::max(restitutionCombinePolicy, other.restitutionCombinePolicy);
    return PhysicsLimits::Positive(Combine(policy, restitution, other.restitution), 1);
}

}  // namespace Engine
