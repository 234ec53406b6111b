/*
 * Sets a new spell's lifetime and ties its death to that of its character, its source or both. A
 * timed spell and an endless one read separate parent masks, so just one of the two counts for a
 * given spell.
 */
#include "game/battle/spells/patterns/SpellDuration.h"

#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "game/battle/spells/state/SpellApplyContext.h"
#include "game/battle/spells/state/SpellComponents.h"
#include "game/battle/spells/state/SpellExt.h"

namespace GameLogic {

using namespace Corvantis;

namespace {

void KillWith(Entity parent, Entity spell) {
    if (DestroyStatePartExt::IsAlive(parent)) {
        DestroyStatePartExt::AddKillChild(parent, spell);
    } else {
        // A parent that is no longer alive cannot take the spell with it later.
        DestroyStatePartExt::RequestKill(spell);
    }
}

}  // namespace

void SpellDuration::Apply(Entity spell, const SpellApplyContext& context) const {
    if (!infinityDuration) {
        // A negative result becomes 0, so the stored duration is never below zero.
        ArchetypesStateExt::Get<SpellDurationComponent>(spell) = {.duration = SpellExt::CalculateSize(duration, spell),
                                                                  .isNotInfinity = true};
    }

    const EnumMask<TargetType> parents = infinityDuration ? killParent : durationKillParent;
    if (parents.Has(TargetType::Character)) KillWith(context.character, spell);
    if (parents.Has(TargetType::Source)) KillWith(context.source, spell);
}

}  // namespace GameLogic
