/*
 * Reads where the force source stands only for a hit that pushes; otherwise the position is left
 * at `Vec2()`.
 */
#include "game/battle/hits/HitData.h"

#include "game/battle/physics/PhysicsStatePartExt.h"

namespace GameLogic {

IncompleteHitData::IncompleteHitData(Entity from, Entity forceSource, float damage, float pushForce)
    : IncompleteHitData(from, pushForce != 0 ? PhysicsStatePartExt::ReadPosition(forceSource) : Vec2(), damage,
                        pushForce) {}

}  // namespace GameLogic
