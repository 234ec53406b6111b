/*
 * Watches a ring around a root point and tells whether a target is in it. ApplyTrigger only leaves
 * a record on the action entity; the looking is done by HasTarget, with radii that
 * GetFullObserveMinMaxRadius works out afresh for the spell at each call.
 */
#include "game/battle/spells/actions/ObserveDistanceActionTrigger.h"

#include <algorithm>

#include "corvantis/extensions/FloatMathExt.h"
#include "corvantis/world/ArchetypesState.h"
#include "game/battle/characters/ISquad.h"
#include "game/battle/physics/CastExt.h"
#include "game/battle/physics/ColliderExt.h"
#include "game/battle/physics/PhysicsStatePartExt.h"

namespace GameLogic {

using namespace Corvantis;
using PhysicsStatePartExt::ReadPosition;

namespace {

bool IsEdgeInRing(Entity target, Vec2 centre, float minRadius, float maxRadius) {
    using FloatMathExt::Sqr;
    const float radius = ColliderExt::ReadColliderRadius(target);
    const float sqrDistance = Generic::Float2MathExt::SqrDistance(centre, ReadPosition(target));
    return FloatMathExt::IsInRange(sqrDistance, Sqr(minRadius + radius), Sqr(maxRadius + radius));
}

}  // namespace

void ObserveDistanceActionTrigger::ApplyTrigger(Entity actionEntity, const SpellApplyContext&) const {
    // The record points back at this trigger, which therefore has to outlive it.
    ArchetypesStateExt::Get<SpellObserveDistanceTrigger>(actionEntity) = {.observeDistanceTrigger = this};
}

bool ObserveDistanceActionTrigger::HasTarget(const Engine::PhysicsWorld& collisionWorld, Entity spell) const {
    const Entity root = FindRoot(rootPoint, SpellExt::ReadOwner(spell), spell);
    if (root.IsEmpty()) return false;

    const Vec2 centre = ReadPosition(root);
    const auto [minRadius, maxRadius] = GetFullObserveMinMaxRadius(spell);
    const CollisionFilter filter = SpellExt::GetHitFilter(spell, targetMask);
    if (SpellExt::HitsPlayersOnly(filter)) {
        const auto squad = ServiceLocator<ISquad>::Require().AliveCharacters();
        // The first member's answer is final, even if another one stands in the ring. Only an
        // empty squad falls through to the physics query.
        if (!squad.empty()) return IsEdgeInRing(squad.front(), centre, minRadius, maxRadius);
    }
    return CastExt::CheckTorus(collisionWorld, centre, minRadius, maxRadius, filter);
}

std::pair<float, float> ObserveDistanceActionTrigger::GetFullObserveMinMaxRadius(Entity spell) const {
    const float indent = indentCharacterRadius ? ColliderExt::ReadColliderRadius(SpellExt::ReadOwner(spell)) : 0;
    const float from = SpellExt::CalculateSize(fromObserveRadius, spell);
    const float to = SpellExt::CalculateSize(toObserveRadius, spell);
    // The two sizes are sorted before the indent is added to both. With a body radius of 1, from 6
    // and to 2 give a ring of 3 to 7.
    return {indent + std::min(from, to), indent + std::max(from, to)};
}

}  // namespace GameLogic
