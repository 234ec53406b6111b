/*
 * Turns an entity into a mob: stats, body and view come from the shared character config, then the
 * mob's own components are filled in.
 */
#include "game/battle/characters/MobCharacterConfig.h"

#include "game/battle/characters/Character.h"
#include "game/battle/characters/ISquad.h"
#include "game/battle/physics/GenericStatePart.h"
#include "game/battle/physics/PhysicsMaterialConfig.h"

using namespace Corvantis;
using ArchetypesStateExt::Get;

namespace GameLogic {

void MobCharacterConfigData::Apply(Entity entity, const PhysicsMaterialConfig& materialConfig,
                                   std::string_view characterId) const {
    characterConfig.Apply(entity, CreateCollisionData(materialConfig));
    Get<Character>(entity).id = characterId;
    // Only the address is kept, so this data must outlive its mobs.
    Get<MobCharacter>(entity).config = this;
    // Chosen once at spawn, and the empty entity when no squad member is alive.
    Get<CharacterTarget>(entity).target = ServiceLocator<ISquad>::Require().GetRandomAliveCharacter();
    GenericStatePartExt::GetGameGroup(entity).gameGroup = GameGroupType::Mob;
    // Last, so that the spells start on a mob that already has its stats, target and group.
    for (const SpellAsset* spell : defaultSpells) Require(spell, "default spell").Spawn(entity);
}

CollisionData MobCharacterConfigData::CreateCollisionData(const PhysicsMaterialConfig& materialConfig) {
    return {GameGroupExt::GetCollisionFilter(GameGroupType::Mob),
            materialConfig.CreateMaterial(Engine::CollisionResponse::Collide)};
}

}  // namespace GameLogic
