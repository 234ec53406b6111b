/*
 * Plays out series of timed casts and lets spell bodies act. `CastSystem` works out how many
 * moments of a series should have come by now, casts those still lacking, each with its own
 * lateness, and requests the kill of a finished series. `SpellRepresentationCastSystem` hands the
 * body of a living spell to its pattern.
 */
#include "game/battle/spells/systems/CastSystems.h"

#include "corvantis/world/DestroyStatePartExt.h"
#include "corvantis/world/EntitiesState.h"
#include "game/battle/spells/casts/SpellCast.h"
#include "game/battle/spells/damage/SpellRepresentationPattern.h"
#include "game/battle/spells/state/SpellCastHandler.h"
#include "game/battle/spells/state/SpellComponents.h"
#include "game/battle/spells/systems/ForEachElement.h"
#include "runtime/core/Convert.h"

namespace GameLogic {

using namespace Corvantis;

namespace {

/// `elapsed` counts from the first moment.
int CountDueMoments(const SpellCastHandler& handler, float elapsed) {
    if (elapsed < 0) return 0;
    if (handler.castDuration == 0) return handler.castCount;
    const float steps = elapsed / handler.castDuration;
    // Moment k falls at k * castDuration, so with a duration of 0.5 and an elapsed time of 1.2 the
    // three moments at 0, 0.5 and 1 are due. Comparing as floats first keeps a huge quotient from
    // being truncated to an int.
    return steps >= static_cast<float>(handler.castCount) ? handler.castCount : Truncate(steps) + 1;
}

void CastDueMoments(Entity cast, SpellCastHandler& handler, float deltaTime) {
    const float elapsed = handler.currentDuration - handler.castDelay;
    const int due = CountDueMoments(handler, elapsed);
    while (handler.currentCount < due) {
        // If none of those three has been cast yet, their debts are 1.2, 0.7 and 0.2.
        const float timeDebt = elapsed - handler.castDuration * static_cast<float>(handler.currentCount++);
        for (const SpellCast* spellCast : handler.spellCasts) spellCast->Do(handler.spell, cast, timeDebt);
    }
    // Added only after casting, so a series that starts at 0 without delay casts its first moment
    // at once and with no debt.
    handler.currentDuration += deltaTime;
}

}  // namespace

void CastSystem::Update(float deltaTime) {
    ForEachLastingElement<SpellCastHandler>([=](Entity cast, SpellCastHandler& handler) {
        // It only keeps the place of a nested complex cast, and dies with the cast above it.
        if (handler.spell.IsEmpty()) return;

        if (EntitiesStateExt::IsExist(handler.spell)) CastDueMoments(cast, handler, deltaTime);
        if (DestroyStatePartExt::IsDead(handler.spell) || handler.currentCount >= handler.castCount) {
            DestroyStatePartExt::RequestKill(cast);
        }
    });
}

void SpellRepresentationCastSystem::Update(float) {
    ForEachElement<SpellRepresentation>([](Entity spell, const SpellRepresentation& body) {
        if (DestroyStatePartExt::IsAlive(spell)) Require(body.spellRepresentationPattern).Update(spell, body);
    });
}

}  // namespace GameLogic
