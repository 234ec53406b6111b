/*
 * Turns a hit's measures into a scale and a disc's angles.
 */
#include "game/view/one_shot/HitShape.h"

#include "engine/render/effects/ShapeRenderer.h"

namespace GameLogic::HitShape {

Vec3 Size(const HitContext& hit) {
    // Without a width the length counts as a radius: 3 gives 6 on each axis.
    return hit.hasWidth ? Vec3(hit.width, 1, hit.length) : Vec3(2 * hit.length);
}

void FitSector(Engine::Disc& disc, const HitContext& hit) {
    disc.startAngle = -hit.sectorRad / 2;
    disc.endAngle = hit.sectorRad / 2;
}

}  // namespace GameLogic::HitShape
