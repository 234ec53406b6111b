#pragma once

#include <gmock/gmock.h>

#include "corvantis/world/DestroyStatePartExt.h"
#include "corvantis/world/EntitiesState.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/stats/StatsContext.h"
#include "support/spells/SpellArena.h"

namespace GameLogic {

/// An arena with one hero at the origin, facing +x.
class SpellTest : public testing::Test {
protected:
    static void Upgrade(Entity entity, StatType stat, float base, float multiplier = 0) {
        StatsContext().AddOrCreateModifier(entity, stat, {base, multiplier});
    }

    /// Kills it and waits until it is gone.
    void Remove(Entity entity) {
        Corvantis::DestroyStatePartExt::RequestKill(entity);
        arena.Step(2);
    }

    SpellArena arena;
    const Entity hero = arena.AddHero();
};

/// A hit may come this much after its moment: a trigger, a cast and a body each act in whole updates.
inline constexpr float LAG = 3 * SpellArena::TICK;

MATCHER_P2(IsHit, time, damage, "") {
    *result_listener << "is " << arg.damage << " at " << arg.time;
    return std::abs(arg.time - static_cast<float>(time)) <= LAG &&
           std::abs(arg.damage - static_cast<float>(damage)) < 0.01f;
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.context.position.x << ", " << arg.context.position.y;
    return glm::distance(arg.context.position, Vec2(x, y)) < 0.01f;
}

}  // namespace GameLogic
