#pragma once

#include "corvantis/world/Entity.h"
#include "runtime/core/Math.h"

namespace GameLogic {

using Corvantis::Entity;

struct HitData {
    /// It may be gone by the time that the hit is applied.
    Entity from;
    Entity to;
    /// What the push points away from.
    Vec2 forceSourcePosition;
    float damage = 0;
    /// The speed that the target gains.
    float pushForce = 0;
};

/// A hit that still lacks its target: made once for a cast, and completed for each one that it finds.
struct IncompleteHitData {
    Entity from;
    Vec2 forceSourcePosition;
    float damage = 0;
    float pushForce = 0;

    IncompleteHitData() = default;
    IncompleteHitData(Entity from, Vec2 forcePosition, float damage, float pushForce)
        : from(from), forceSourcePosition(forcePosition), damage(damage), pushForce(pushForce) {}
    /// Pushes away from where `forceSource` is now.
    IncompleteHitData(Entity from, Entity forceSource, float damage, float pushForce);

    [[nodiscard]] HitData Complete(Entity to) const { return {from, to, forceSourcePosition, damage, pushForce}; }
};

}  // namespace GameLogic
