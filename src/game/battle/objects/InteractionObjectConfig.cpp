/*
 * Turns a config into a live entity: Spawn creates and places it, and Apply then adds its kind,
 * tags, interaction, collider and view. Apply also works on an entity made elsewhere.
 */
#include "game/battle/objects/InteractionObjectConfig.h"

#include "game/battle/display/ViewExt.h"
#include "game/battle/physics/PhysicsMaterialConfig.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/tags/TagsStatePart.h"

namespace GameLogic {

void InteractionObjectConfig::Apply(Entity interactionEntity, const PhysicsMaterialConfig& materialConfig) const {
    const BaseInteractionObjectData& kind = Require(interactionObject, "interaction object");
    kind.Apply(interactionEntity);
    TagsExt::MakeTagged(interactionEntity);
    interaction.Apply(interactionEntity);
    // The kind, not the config, picks the collision group: a pick-up collides as InteractiveItem,
    // a destroyable object as Mob.
    colliderSettings.Apply(interactionEntity, GameGroupExt::GetCollisionFilter(kind.GetCollisionGameGroupType()),
                           materialConfig);
    ViewExt::SetupView(interactionEntity, view);
}

Entity InteractionObjectConfig::Spawn(Vec2 position) const {
    const Entity entity = Entity::Create("InteractionObject_Tag");
    PhysicsStatePartExt::SetPosition(entity, position);
    Apply(entity, Corvantis::ServiceLocator<const PhysicsMaterialConfig>::Require());
    return entity;
}

}  // namespace GameLogic
