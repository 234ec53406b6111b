/*
 * Carries out the spell actions that finish on the spot: stat changes on the owner, tag changes,
 * kills, and a nested list of further actions. The base class calls DoInternal only once the
 * pattern's condition has passed, so no condition is tested here. The nested list returns the
 * longest duration of its children; the others return 0, so a trigger has nothing to wait for.
 */
#include "game/battle/spells/actions/BasicActionPatterns.h"

#include <algorithm>

#include "corvantis/services/ServiceLocator.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "corvantis/world/EntitiesState.h"
#include "game/battle/spells/state/SpellExt.h"
#include "game/battle/spells/state/SpellStateParts.h"
#include "game/battle/tags/TagsStatePart.h"

namespace GameLogic {

using namespace Corvantis;
using Generic::TagTarget;
using SpellExt::ReadOwner;

namespace {

// Several actions may aim at one entity, so a kill is requested only while it is still alive.
void KillUnlessDead(Entity entity) {
    if (DestroyStatePartExt::IsAlive(entity)) DestroyStatePartExt::RequestKill(entity);
}

}  // namespace

float ChangeCharacterOwnerStatsPattern::DoInternal(Entity spell, float) const {
    const Entity owner = ReadOwner(spell);
    // Without an owner there are no stats to change, and leaving here also keeps a passing change
    // from being recorded for it.
    if (!EntitiesStateExt::IsExist(owner)) return 0;
    StatGroupDataExt::AddOrCreate(changes, owner);
    if (isPassing) ServiceLocator<SpellActionStatePart>::Require().AddPassingChange(owner, changes);
    return 0;
}

float ChangeTagsPattern::DoInternal(Entity spell, float) const {
    if (_tags.NeedApply()) _tags.Apply(FindTarget(spell));
    return 0;
}

Entity ChangeTagsPattern::FindTarget(Entity spell) const {
    switch (_tagTarget) {
        case TagTarget::World: return TagsStatePart::GetWorldTagsEntity();
        case TagTarget::CharacterParent: return ReadOwner(spell);
        case TagTarget::Parent: return TagsExt::GetTaggedParent(spell);
        case TagTarget::Self: return spell;
    }
    // Each case above returns, so only a value outside the enum's four gets here.
    throw OutOfRangeException("There is no such tag target.");
}

float ComplexSpellActionPattern::DoInternal(Entity spell, float timeDebt) const {
    float duration = 0;
    for (const auto& pattern : actionPatterns) {
        // The children start at the same moment, so the longest counts, not the sum: 0, 1.5 and
        // 0.4 give 1.5.
        duration = std::max(duration, Require(pattern, "action pattern").Do(spell, timeDebt));
    }
    return duration;
}

float DestroyOwnerPattern::DoInternal(Entity spell, float) const {
    KillUnlessDead(ReadOwner(spell));
    return 0;
}

float DestroySpellPattern::DoInternal(Entity spell, float) const {
    KillUnlessDead(spell);
    return 0;
}

}  // namespace GameLogic
