/*
 * Registers the interaction actions for reflection in the "Game" module, after the meta config
 * types, since PickUpResources has a field that points to a ResourceConfig; a new action has to
 * join the list.
 */
#include "game/battle/interactions/RegisterTypes.h"

#include "engine/render/draw2d/Sprite.h"
#include "game/battle/interactions/InteractionActions.h"
#include "game/battle/objects/InteractionObjectConfig.h"
#include "game/config/meta/RegisterTypes.h"
#include "game/config/meta/ResourceConfig.h"
#include "runtime/reflection/TypeOf.h"

namespace GameLogic {

void RegisterInteractionTypes() {
    using namespace InteractionActions;
    GameMeta::RegisterMetaConfigTypes();
    TypeModule("Game")
        .Add<AddExperience, ChangeWorldTags, HealPlayerCharacter, KillInteraction, LevelUp, PickUpResources,
             ReviveCharacters, SpawnInteractive>("GameLogic.InteractionActions");
}

}  // namespace GameLogic
