/*
 * Arms a handler for one spell by creating an action entity that holds the spell and the patterns
 * to run, then letting the trigger add its own record.
 */
#include "game/battle/spells/actions/SpellActionHandler.h"

#include "corvantis/world/ArchetypesState.h"
#include "game/battle/spells/state/SpellApplyContext.h"
#include "game/battle/tags/TagsStatePart.h"

namespace GameLogic {

void SpellActionHandler::Apply(const SpellApplyContext& spellContext) const {
    const Entity action = Entity::Create("SpellAction");
    Corvantis::ArchetypesStateExt::Get<SpellActionComponent>(action) = {spellContext.spell, patterns};
    TagsExt::MakeTagged(action, spellContext.source);
    // Comes last, so the trigger gets an entity whose component and tags are already in place.
    Require(trigger, "trigger").ApplyTrigger(action, spellContext);
}

void SpellActionHandler::OnAfterDeserialize() const {
    if (!trigger) throw ArgumentNullException("trigger");
}

}  // namespace GameLogic
