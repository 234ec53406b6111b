#pragma once

#include "corvantis/world/Entity.h"
#include "engine/physics/CollisionFilter.h"
#include "game/battle/physics/Rotation.h"

namespace GameLogic {

/// Where a hit lands and what shape it has.
struct HitContext {
    Vec2 position;
    Rotation rotation;
    /// A box of `width` by `length`; else `length` is the radius of a circle or a sector.
    bool hasWidth = false;
    float width = 0;
    float length = 0;
    float sectorRad = 0;
    Engine::CollisionFilter filter;
    Corvantis::Entity source;
};

/// A hit that is announced before it lands.
struct DelayedParticleContext {
    /// The caster.
    Corvantis::Entity character;
    // In world time.
    float beginTime = 0;
    float endTime = 0;
    HitContext hitContext;
};

}  // namespace GameLogic
