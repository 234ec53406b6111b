#pragma once

#include "game/battle/spells/state/SpellExt.h"
#include "runtime/reflection/Reflect.h"

namespace GameLogic {

/// What happens at a cast moment.
struct SpellCast {
    /// How many times, or at how many positions.
    Affect castCount = 0;

    virtual ~SpellCast() = default;

    /// `cast` is the entity that keeps this cast's state from one moment to the next.
    virtual void Do(Entity spell, Entity cast, float timeDebt) const = 0;

    [[nodiscard]] int GetCastCount(Entity spell) const { return SpellExt::CalculateCount(castCount, spell); }

    REFLECT(SpellCast, (), castCount)
};

}  // namespace GameLogic
