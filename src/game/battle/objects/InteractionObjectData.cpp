/*
 * Gives an entity the components and stats of its kind; asking for a component with Get is what
 * puts it on the entity, even where the result is dropped.
 */
#include "game/battle/objects/InteractionObjectData.h"

#include "game/battle/objects/InteractionStateParts.h"
#include "game/battle/physics/GenericStatePart.h"
#include "game/battle/physics/PhysicsStatePartExt.h"

using Corvantis::ArchetypesStateExt::Get;

namespace GameLogic {

void InteractionItemData::Apply(Entity entity) const {
    PhysicsStatePartExt::SetScale(entity, Vec2(scale));
    Get<WaitingToMagnetizeItem>(entity);
}

void CapturableInteractionObjectData::Apply(Entity entity) const {
    // The time left starts at the full capture time, so progress starts at 0. The radius is stored
    // squared, 3 as 9, ready to be compared with squared distances.
    Get<InteractionCapturable>(entity) = {this, captureTime, captureRadius * captureRadius};
    interactionObjectConfig.Apply(entity);
}

void DestroyableInteractionObjectData::Apply(Entity entity) const {
    Get<InteractionDestroyable>(entity);
    interactionObjectConfig.Apply(entity);
    GenericStatePartExt::GetGameGroup(entity).gameGroup = GameGroupType::Mob;
}

void DestructibleInteractionObjectData::Apply(Entity entity) const {
    Get<InteractionDestructible>(entity);
    interactionObjectConfig.Apply(entity);
}

}  // namespace GameLogic
