/*
 * Makes an entity a squad member, or turns an existing one into another kind. The overloads
 * without a material look up the registered one and pass it on, so that service must be present
 * before they are called. Both paths end by writing the character id.
 */
#include "game/battle/characters/PlayerCharacterConfigData.h"

#include "game/battle/characters/Character.h"
#include "game/battle/physics/GenericStatePart.h"
#include "game/battle/physics/PhysicsMaterialConfig.h"

using namespace Corvantis;

namespace GameLogic {

void PlayerCharacterConfigData::Apply(Entity entity, std::string_view characterId) const {
    Apply(entity, ServiceLocator<const PhysicsMaterialConfig>::Require(), characterId);
}

void PlayerCharacterConfigData::Apply(Entity entity, const PhysicsMaterialConfig& materialConfig,
                                      std::string_view characterId) const {
    characterConfig.Apply(entity, CreateCollisionData(materialConfig));
    // Only Apply sets the group; ApplyDiff relies on the entity having been made a squad member
    // before.
    GenericStatePartExt::GetGameGroup(entity).gameGroup = GameGroupType::Player;
    ArchetypesStateExt::Get<Character>(entity).id = characterId;
}

void PlayerCharacterConfigData::ApplyDiff(Entity entity, const PlayerCharacterConfigData& from,
                                          std::string_view characterId) const {
    ApplyDiff(entity, from, ServiceLocator<const PhysicsMaterialConfig>::Require(), characterId);
}

void PlayerCharacterConfigData::ApplyDiff(Entity entity, const PlayerCharacterConfigData& from,
                                          const PhysicsMaterialConfig& materialConfig,
                                          std::string_view characterId) const {
    // The stats are changed relative to the old config, so `from` must be the one that the entity
    // was last given. The collider and view are simply set up anew.
    characterConfig.ApplyDiff(entity, CreateCollisionData(materialConfig), from.characterConfig);
    ArchetypesStateExt::Get<Character>(entity).id = characterId;
}

CollisionData PlayerCharacterConfigData::CreateCollisionData(const PhysicsMaterialConfig& materialConfig) {
    // Squad members raise collision events when they touch something, whereas mobs are made with a
    // plain colliding response.
    return {GameGroupExt::GetCollisionFilter(GameGroupType::Player),
            materialConfig.CreateMaterial(Engine::CollisionResponse::CollideRaiseCollisionEvents)};
}

}  // namespace GameLogic
