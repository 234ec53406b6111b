/*
 * Carries out the effects of an interaction on the running battle. Every InteractWith is const:
 * the reflected fields are settings that it reads, while the changes land in state parts, world
 * tags, the meta model or the world itself. Experience and heal pick-ups are also counted in
 * GameStatisticsStatePart, once their effect is applied.
 */
#include "game/battle/interactions/InteractionActions.h"

#include "corvantis/world/DestroyStatePartExt.h"
#include "game/battle/objects/InteractionObjectConfig.h"
#include "game/battle/physics/PhysicsStatePartExt.h"
#include "game/battle/squad/GameStatisticsStatePart.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/tags/TagsStatePart.h"
#include "game/config/meta/ResourceConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/InventoryEvents.h"

using namespace Corvantis;

namespace GameLogic::InteractionActions {

void AddExperience::InteractWith(Entity, Entity) const {
    ServiceLocator<PlayerExperienceStatePart>::Require().AddExperience(characterStats);
    ServiceLocator<GameStatisticsStatePart>::Require().OnExperiencePickedUp();
}

void ChangeWorldTags::InteractWith(Entity, Entity) const {
    _tags.Apply(TagsStatePart::GetWorldTags());
}

void HealPlayerCharacter::InteractWith(Entity, Entity) const {
    ServiceLocator<PlayerStatePart>::Require().squadData.AddHealthProgress(healthProgress);
    ServiceLocator<GameStatisticsStatePart>::Require().OnHealPickedUp();
}

void KillInteraction::InteractWith(Entity interactionEntity, Entity) const {
    DestroyStatePartExt::RequestKill(interactionEntity);
}

void LevelUp::InteractWith(Entity, Entity) const {
    ServiceLocator<PlayerExperienceStatePart>::Require().LevelUp(levelsToUp);
}

Ostrevan::ResourceChange PickUpResources::Resource::CreateResourceChange() const {
    // `config` has to be set by the time of the pick-up, since the resource id comes from it.
    return {Require(config, "resource").GetResourceId(), count};
}

void PickUpResources::InteractWith(Entity, Entity) const {
    GameMeta::GameModelHandler::SendEvent(
        Ostrevan::PickUpResourceEvent(resource.CreateResourceChange(), Ostrevan::EventPriority::Passive));
}

void ReviveCharacters::InteractWith(Entity, Entity) const {
    SquadData& squad = ServiceLocator<PlayerStatePart>::Require().squadData;
    const std::vector<bool> isDead = squad.GetDeadCharacters();
    int revived = 0;
    // `isDead` is a copy, so revivals don't change what the loop goes by. Characters come back in
    // squad order until the amount is used up: with 0, 2 and 3 dead and an amount of 2, 0 and 2
    // revive. Too few dead just ends the loop early.
    for (int squadIndex = 0; squadIndex < CountOf(isDead) && revived < _reviveAmount; ++squadIndex) {
        if (!isDead[squadIndex]) continue;
        squad.ReviveCharacter(squadIndex, _healthPercents);
        ++revived;
    }
}

void SpawnInteractive::InteractWith(Entity interactionEntity, Entity) const {
    // The offset counts from where the interacting entity is at this moment, so a magnetized item
    // spawns its successor where it was picked up.
    Require(objectToSpawnConfig, "object to spawn")
        .Spawn(PhysicsStatePartExt::ReadPosition(interactionEntity) + spawnPosOffset);
}

}  // namespace GameLogic::InteractionActions
