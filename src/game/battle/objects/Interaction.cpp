/*
 * Ties an interaction to an entity and later carries out its actions in list order, then asks for
 * the entity's death unless told to keep it.
 */
#include "game/battle/objects/Interaction.h"

#include "corvantis/world/DestroyStatePartExt.h"
#include "game/battle/objects/InteractionStateParts.h"

using namespace Corvantis;

namespace GameLogic {

void Interaction::Apply(Entity interactionEntity) const {
    // The handler keeps a bare pointer, so this interaction must outlive the entity's use of it.
    ArchetypesStateExt::Get<InteractionObjectHandler>(interactionEntity).interaction = this;
}

void Interaction::InteractWith(Entity interactionEntity, Entity targetEntity) const {
    for (const auto& action : interactionActions)
        Require(action, "interaction action").InteractWith(interactionEntity, targetEntity);
    if (!dontDestroyOnInteraction) DestroyStatePartExt::RequestKill(interactionEntity);
}

}  // namespace GameLogic
