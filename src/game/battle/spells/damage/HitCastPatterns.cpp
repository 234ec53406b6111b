/*
 * Finds the targets that a spell's body touches, either where it is now or along its way from the
 * previous placement. Each test first builds the collision filter from the source and the target
 * mask, and then measures the body anew, so a changed size counts at once. The filter also picks
 * the route: a body that hits players only is compared with the living squad, and any other goes
 * to the physics queries. Both routes get the same shape and the same filter.
 */
#include "game/battle/spells/damage/HitCastPatterns.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/battle/characters/ISquad.h"
#include "game/battle/physics/CastExt.h"
#include "game/battle/physics/PhysicsStatePartExt.h"

namespace GameLogic {

using namespace PhysicsStatePartExt;
using SpellExt::HitsPlayersOnly;

namespace {

/// Testing these few is cheaper than asking the physics world, which is full of mobs.
std::span<const Entity> Squad() {
    return Corvantis::ServiceLocator<ISquad>::Require().AliveCharacters();
}

}  // namespace

bool CircleHitCastPattern::MakeHit(Entity source, std::vector<Entity>& targets) const {
    const CollisionFilter filter = SpellExt::GetHitFilter(source, targetMask);
    const Vec2 position = ReadPosition(source);
    const float totalRadius = GetTotalRadius(source);
    return HitsPlayersOnly(filter) ? CastExt::EntitiesVsCircle(Squad(), position, totalRadius, filter, targets)
                                   : CastExt::OverlapCircle(position, totalRadius, filter, targets);
}

bool CircleHitCastPattern::ForceMakeHitCast(Entity source, std::vector<Entity>& targets) const {
    const CollisionFilter filter = SpellExt::GetHitFilter(source, targetMask);
    const Vec2 from = ReadPreviousPosition(source);
    const Vec2 to = ReadPosition(source);
    // The present radius serves for the whole sweep, even if the body was smaller at its previous
    // position.
    const float totalRadius = GetTotalRadius(source);
    return HitsPlayersOnly(filter) ? CastExt::EntitiesVsCastCircle(Squad(), from, to, totalRadius, filter, targets)
                                   : CastExt::CastCircle(from, to, totalRadius, filter, targets);
}

// Both sides are evaluated on the source at each call, so callers keep the result for the length
// of one test.
Vec2 BoxHitCastPattern::GetTotalSize(Entity source) const {
    return {SpellExt::CalculateSize(xSize, source), SpellExt::CalculateSize(ySize, source)};
}

bool BoxHitCastPattern::MakeHit(Entity source, std::vector<Entity>& targets) const {
    const CollisionFilter filter = SpellExt::GetHitFilter(source, targetMask);
    const Vec2 size = GetTotalSize(source);
    const Rotation rotation = ReadRotation(source);
    // The shape tests take a centre, which for a ray is not the spell's own position.
    const Vec2 centre = CentreOf(ReadPosition(source), rotation, size);
    return HitsPlayersOnly(filter) ? CastExt::EntitiesVsBox(Squad(), centre, rotation, size, filter, targets)
                                   : CastExt::OverlapBox(centre, rotation, size, filter, targets);
}

bool BoxHitCastPattern::ForceMakeHitCast(Entity source, std::vector<Entity>& targets) const {
    const CollisionFilter filter = SpellExt::GetHitFilter(source, targetMask);
    const Vec2 size = GetTotalSize(source);
    const Rotation fromRotation = ReadPreviousRotation(source);
    const Rotation toRotation = ReadRotation(source);
    // Each end uses its own rotation, because a ray's centre moves even when the spell turns on
    // the spot. With a length of 4 it swings from 2 units along the old facing to 2 along the new
    // one.
    const Vec2 from = CentreOf(ReadPreviousPosition(source), fromRotation, size);
    const Vec2 to = CentreOf(ReadPosition(source), toRotation, size);
    return HitsPlayersOnly(filter)
               ? CastExt::EntitiesVsCastBox(Squad(), from, to, fromRotation, toRotation, size, filter, targets)
               : CastExt::CastBox(from, to, fromRotation, toRotation, size, filter, targets);
}

Vec2 BoxHitCastPattern::CentreOf(Vec2 position, float rotation, Vec2 size) const {
    // Half the length puts the near edge on the spell: a ray of length 4 has its centre 2 ahead
    // and covers 0 to 4.
    return isRay ? position + Rotation(rotation).ToDirection() * (size.y / 2) : position;
}

}  // namespace GameLogic
