/*
 * Measures a strike's shape into a HitContext and later tests that context for targets.
 * GetHitContext stores the source, placement and filter, then lets the concrete pattern add its
 * size through Measure. MakeHit shows the view and calls Overlap, which works from the context
 * alone and evaluates nothing on the source again. The overloads that take a source do both steps
 * at once. A caller that wants a delayed strike keeps the context and passes it in later.
 */
#include "game/battle/spells/damage/HitPatterns.h"

#include <cmath>

#include "game/battle/display/ViewExt.h"
#include "game/battle/physics/CastExt.h"

namespace GameLogic {

using SpellExt::CalculateSize;

namespace {

// Shared by the shapes that have a width. The others leave hasWidth as it was and use length for
// their radius.
void MeasureBox(HitContext& context, const Affect& xSize, const Affect& ySize) {
    context.hasWidth = true;
    context.width = CalculateSize(xSize, context.source);
    context.length = CalculateSize(ySize, context.source);
}

}  // namespace

HitContext HitPattern::GetHitContext(Entity source, Vec2 position, Rotation rotation) const {
    return GetHitContext(source, position, rotation, SpellExt::GetHitFilter(source, targetMask));
}

// The given filter replaces the one from targetMask, which is not looked at here.
HitContext HitPattern::GetHitContext(Entity source, Vec2 position, Rotation rotation, CollisionFilter filter) const {
    HitContext context{.position = position, .rotation = rotation, .filter = filter, .source = source};
    // Runs after the other fields are set, since it reads the source and may shift the position.
    Measure(context);
    return context;
}

bool HitPattern::MakeHit(const HitContext& context, std::vector<Entity>& targets) const {
    ViewExt::InstantiateView(oneShotView, context);
    return Overlap(context, targets);
}

bool HitPattern::MakeHit(Entity source, Vec2 position, Rotation rotation, std::vector<Entity>& targets) const {
    return MakeHit(GetHitContext(source, position, rotation), targets);
}

bool HitPattern::MakeHit(Entity source, Vec2 position, Rotation rotation, CollisionFilter filter,
                         std::vector<Entity>& targets) const {
    return MakeHit(GetHitContext(source, position, rotation, filter), targets);
}

void EmptyHitPattern::Measure(HitContext& context) const {
    MeasureBox(context, xSize, ySize);
}

bool EmptyHitPattern::Overlap(const HitContext&, std::vector<Entity>& targets) const {
    // A reused list may still hold the targets of an earlier test.
    targets.clear();
    return false;
}

void CircleHitPattern::Measure(HitContext& context) const {
    context.length = CalculateSize(radius, context.source);
}

bool CircleHitPattern::Overlap(const HitContext& context, std::vector<Entity>& targets) const {
    return CastExt::OverlapCircle(context.position, context.length, context.filter, targets);
}

void SectorHitPattern::Measure(HitContext& context) const {
    context.length = CalculateSize(radius, context.source);
    // The sign of the angle is dropped, so -1.5 opens the same sector as 1.5.
    context.sectorRad = std::abs(sectorAngle.CalculateValue(context.source));
}

bool SectorHitPattern::Overlap(const HitContext& context, std::vector<Entity>& targets) const {
    return CastExt::OverlapSector(context.position, context.rotation, context.length, context.sectorRad, context.filter,
                                  targets);
}

void BoxHitPattern::Measure(HitContext& context) const {
    MeasureBox(context, xSize, ySize);
    // Needs the length from MeasureBox. From here on the position is the box's centre: a ray of
    // length 6 moves it 3 ahead, and Overlap must not shift it again.
    if (isRay) context.position += context.rotation.ToDirection() * (context.length / 2);
}

bool BoxHitPattern::Overlap(const HitContext& context, std::vector<Entity>& targets) const {
    return CastExt::OverlapBox(context.position, context.rotation, {context.width, context.length}, context.filter,
                               targets);
}

}  // namespace GameLogic
