/*
 * Registers the component stores that the spell systems work on, and keeps two records that belong
 * to no component. One is a queue: a kill callback on some target puts the waiting action in it,
 * and `SpellActionKillCallbackSystem` later runs and clears it. The callback itself runs no
 * pattern. The other is a list of stat changes, which `UndoPassingChanges` subtracts again from
 * their characters.
 */
#include "game/battle/spells/state/SpellStateParts.h"

#include "corvantis/world/ArchetypesState.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "corvantis/world/EntitiesState.h"
#include "game/battle/spells/state/AimTargetQuery.h"
#include "game/battle/spells/state/SpellActionComponents.h"
#include "game/battle/spells/state/SpellCastHandler.h"
#include "game/battle/spells/state/SpellComponents.h"
#include "game/battle/stats/IStatGroupData.h"

namespace GameLogic {

using namespace Corvantis;
using ArchetypesStateExt::RegisterArchetype;

SpellStatePart::SpellStatePart() {
    RegisterArchetype<Spell>(1024);
    RegisterArchetype<SpellDurationComponent>(256);
    RegisterArchetype<SpellRepresentation>(256);
    RegisterArchetype<SpellObserveDistanceTrigger>(512);
    RegisterArchetype<SpellFindTargetHandler>(64);
    RegisterArchetype<SpellMovementHandler>(256);
    RegisterArchetype<SpellLocalSpace>(128);
}

SpellActionStatePart::SpellActionStatePart() : spellActionKillCallbackArchetype(32) {
    RegisterArchetype<SpellActionComponent>(512);
    RegisterArchetype<SpellActionDuration>(32);
    RegisterArchetype<SpellActionPeriod>(128);
    RegisterArchetype<SpellActionTime>(32);
    RegisterArchetype<SpellActionDistance>(32);
    RegisterArchetype<SpellPeriodicDistance>(32);
}

void SpellActionStatePart::SetSpellActionKillCallback(Entity spellAction, Entity killCallbackTarget) {
    // The target comes first here and the action second, the reverse of this method's own order.
    DestroyStatePartExt::AddKillCallback(killCallbackTarget, spellAction, {this, &SpellActionStatePart::QueueAction});
}

// Each call adds an entry of its own, so a change noted twice for a character is also subtracted
// twice.
void SpellActionStatePart::AddPassingChange(Entity character, const IStatGroupData& changes) {
    _passingChanges.push_back({character, &changes});
}

void SpellActionStatePart::UndoPassingChanges() {
    // The list is emptied before the first subtraction, so a second call finds nothing left to
    // undo.
    for (const auto& [character, changes] : std::exchange(_passingChanges, {})) {
        if (EntitiesStateExt::IsExist(character)) StatGroupDataExt::SubOrCreate(*changes, character);
    }
}

void SpellActionStatePart::QueueAction(Entity spellAction) {
    // Actions are destroyed, not killed, so their callbacks stay behind; the id may be another action's by now.
    if (EntitiesStateExt::IsExist(spellAction)) spellActionKillCallbackArchetype.GetElement(spellAction);
}

SpellCastStatePart::SpellCastStatePart() {
    RegisterArchetype<SpellCastHandler>(64);
}

SpellAimTargetQueryStatePart::SpellAimTargetQueryStatePart() {
    RegisterArchetype<AimTargetQuery>(64);
    RegisterArchetype<AimTargetQueryResult>(64);
}

void SpellActionStatePartExt::SetSpellActionKillCallback(Entity spellAction, Entity killCallbackTarget) {
    ServiceLocator<SpellActionStatePart>::Require().SetSpellActionKillCallback(spellAction, killCallbackTarget);
}

}  // namespace GameLogic
