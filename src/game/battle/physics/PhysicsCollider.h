#pragma once

#include <optional>

#include "game/battle/physics/EntityBodyId.h"

namespace GameLogic {

using Engine::CollisionFilter;

/// The collider of a physics record, if it has one. Copying it is cheap and allocates nothing.
/// The calls that drop it name the record's entity, whose body then vanishes from queries at once.
struct PhysicsCollider {
    std::optional<Engine::Collider> value;
    /// The body's place in the physics world of the last step; -1 before its first.
    int rbIndex = -1;

    [[nodiscard]] bool IsValid() const { return value.has_value(); }
    [[nodiscard]] int RigidBodyIndex() const { return rbIndex; }
    /// Null when there is none.
    [[nodiscard]] Engine::Collider* ColliderPtr() { return value ? &*value : nullptr; }
    /// Those of the unit circle when there is none.
    [[nodiscard]] Engine::MassProperties MassProperties() const;

    void Dispose(Entity owner);
    void Remove(Entity owner);
    /// Queries meet the new one from the next step on.
    void ReplaceWith(Entity owner, const PhysicsCollider& other);
};

}  // namespace GameLogic
