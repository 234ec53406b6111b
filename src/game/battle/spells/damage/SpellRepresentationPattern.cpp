/*
 * Gives a spell its view and its size, and lets its body deal damage in every update. Apply runs
 * once at the start and stores a SpellRepresentation, which Update then gets back. Update
 * refreshes the scale before it looks for targets, adds accepted hits to the spell's hitCount and
 * requests its end when there are enough.
 */
#include "game/battle/spells/damage/SpellRepresentationPattern.h"

#include "corvantis/pooling/CollectionPools.h"
#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "game/battle/display/ViewExt.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/spells/state/SpellComponents.h"

namespace GameLogic {

using namespace Corvantis;

void SpellRepresentationPattern::Apply(Entity spell) const {
    ViewExt::SetupView(spell, view);
    if (!form) return;

    PhysicsStatePartExt::SetScale(spell, form->GetTotalSize(spell));
    // The component points back to this pattern, which must therefore outlive the spell. The hit
    // limit is evaluated only here, so later changes to the spell's stats do not move it.
    ArchetypesStateExt::Get<SpellRepresentation>(spell) = {
        this, SpellExt::CalculateCount(targetHitsCountToDestroySpell, spell)};
}

void SpellRepresentationPattern::Update(Entity spell, const SpellRepresentation& representation) const {
    if (!form) return;
    const Vec2 size = form->GetTotalSize(spell);
    // The scale is written only when the size has changed.
    if (size != PhysicsStatePartExt::ReadScale(spell)) PhysicsStatePartExt::SetScale(spell, size);
    if (!hasCollisions || !damagePattern) return;

    const int hits = HitTouchedTargets(spell);
    if (hits <= 0 || !destroyOnCollision) return;

    int& hitCount = ArchetypesStateExt::Get<Spell>(spell).hitCount;
    // The count carries over between updates. With a limit of 3, two hits leave the spell alive,
    // and two more make 4 and end it.
    hitCount += hits;
    if (hitCount >= representation.hitsToDestroySpell) EndAfterDelay(spell);
}

int SpellRepresentationPattern::HitTouchedTargets(Entity spell) const {
    auto targets = ListPool<Entity>::GetScoped();
    // A straight sweep would not follow the path of one that has both moved and turned.
    const bool hasMovedAndTurned = !PhysicsStatePartExt::HasTransformChanged(spell);
    const bool isTouching = hasMovedAndTurned ? form->MakeHit(spell, *targets) : form->MakeHitCast(spell, *targets);
    return isTouching ? damagePattern->MakeSpellHit(spell, *targets) : 0;
}

void SpellRepresentationPattern::EndAfterDelay(Entity spell) const {
    const float delay = destroyDelay.CalculateValue(spell);
    if (delay > 0) {
        DestroyStatePartExt::RequestKill(spell, delay);
    } else {
        DestroyStatePartExt::RequestKill(spell);
    }
}

}  // namespace GameLogic
