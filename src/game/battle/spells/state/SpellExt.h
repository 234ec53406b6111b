#pragma once

#include "game/battle/physics/GameGroup.h"
#include "game/battle/stats/Affect.h"

namespace GameLogic {

/// Whom a spell is meant for, seen from its own side. In content: `"Ally"` or `["Enemy", "Ally"]`.
using TargetMask = Corvantis::EnumMask<SideType>;

/// What patterns ask about the spell that they run on.
namespace SpellExt {

/// Its character, who may be gone.
[[nodiscard]] Entity ReadOwner(Entity spell);
[[nodiscard]] bool HasMovedInThisUpdate(Entity spell);

/// The groups that the spell hits on those sides.
[[nodiscard]] Corvantis::EnumMask<GameGroupType> GetTargetGroups(Entity spell, TargetMask targetMask);
[[nodiscard]] Engine::CollisionFilter GetHitFilter(Entity spell, TargetMask targetMask);
[[nodiscard]] bool HitsPlayersOnly(const Engine::CollisionFilter& filter);

/// The number's integer part; the lowest integer when it is infinite.
[[nodiscard]] int CalculateCount(const Affect& affect, Entity spell);
/// The number, but at least 0.
[[nodiscard]] float CalculateSize(const Affect& affect, Entity spell);

}  // namespace SpellExt
}  // namespace GameLogic
