#pragma once

#include "game/battle/display/HitContext.h"

namespace Engine {
class Disc;
}

/// How a template that is one unit across and faces +z is fitted to a hit.
namespace GameLogic::HitShape {

[[nodiscard]] Vec3 Size(const HitContext& hit);
/// Opens the disc as wide as the hit, evenly to both sides.
void FitSector(Engine::Disc& disc, const HitContext& hit);

}  // namespace GameLogic::HitShape
