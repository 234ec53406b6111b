/*
 * Drops or swaps the collider of a physics record, and has the physics world release its copy when
 * there still is one.
 */
#include "game/battle/physics/PhysicsCollider.h"

#include "game/battle/physics/PhysicsLocalStatePart.h"

namespace GameLogic {

Engine::MassProperties PhysicsCollider::MassProperties() const {
    return value ? value->shape.CalculateMassProperties() : Engine::MassProperties::UnitCircle();
}

void PhysicsCollider::Dispose(Entity owner) {
    value.reset();
    // Entities may still be destroyed while the world is being taken apart.
    if (auto* local = Corvantis::ServiceLocator<PhysicsLocalStatePart>::Instance()) {
        local->GetPhysicsWorld().ReleaseCollider(rbIndex, BodyIdOf(owner));
    }
}

void PhysicsCollider::Remove(Entity owner) {
    if (IsValid()) Dispose(owner);
}

void PhysicsCollider::ReplaceWith(Entity owner, const PhysicsCollider& other) {
    // Copied before the removal, because `other` may be this very collider, which `Remove` would
    // empty before it could be read.
    std::optional<Engine::Collider> replacement = other.value;
    Remove(owner);
    value = std::move(replacement);
}

}  // namespace GameLogic
