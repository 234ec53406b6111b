/*
 * Registers the configs and data kinds of interaction objects for reflection, in two named groups.
 * Draw and physics types go first, since the configs hold fields that depend on them, such as a
 * sprite and collider settings.
 */
#include "game/battle/objects/RegisterTypes.h"

#include "engine/render/draw2d/RegisterTypes.h"
#include "engine/render/draw2d/Sprite.h"
#include "game/battle/objects/InteractionObjectConfig.h"
#include "game/battle/physics/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameLogic {

void RegisterInteractionObjectTypes() {
    Engine::RegisterDraw2DTypes();
    RegisterBattlePhysicsTypes();
    TypeModule("Game")
        .Add<InteractionObjectConfig, InteractionConfig, InteractionConfigContainer, Interaction>("GameLogic.Configs")
        .Add<InteractionItemData, CapturableInteractionObjectData, DestroyableInteractionObjectData,
             DestructibleInteractionObjectData>("GameLogic.Configs.Data");
}

}  // namespace GameLogic
