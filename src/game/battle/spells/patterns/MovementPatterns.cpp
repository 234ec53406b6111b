/*
 * Moves spells forward along their facing. Apply stores the pattern in the spell's
 * SpellMovementHandler, and Move multiplies the speed of the concrete pattern by the elapsed time.
 */
#include "game/battle/spells/patterns/MovementPatterns.h"

#include "corvantis/world/ArchetypesState.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/spells/state/SpellComponents.h"

namespace GameLogic {

using namespace Corvantis::ArchetypesStateExt;

void BaseForwardMovementPattern::Apply(Entity spell) const {
    Get<SpellMovementHandler>(spell).movementPattern = this;
}

float BaseForwardMovementPattern::Move(Entity spell, Vec2& localPosition, float deltaTime) const {
    const float step = CalculateSpeed(spell) * deltaTime;
    localPosition += PhysicsStatePartExt::ReadRotation(spell).ToDirection() * step;
    return step;
}

void ForwardMovementPattern_CurvedSpeed::Apply(Entity spell) const {
    // The override must still call the base, which puts the pattern into the handler.
    BaseForwardMovementPattern::Apply(spell);
    // An endless spell has none, and would never age.
    Get<SpellDurationComponent>(spell);
}

float ForwardMovementPattern_CurvedSpeed::CalculateSpeed(Entity spell) const {
    // An age of 1 with a duration of 4 reads the curves at 0.25. The duration is a divisor and
    // must not be zero.
    const float progress = Read<SpellDurationComponent>(spell).currentDuration / duration.CalculateValue(spell);
    return movementSpeed.CalculateValue(spell, progress);
}

}  // namespace GameLogic
