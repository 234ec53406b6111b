/*
 * Registers the battle physics types, then adds the mob config to the "Game" type module.
 */
#include "game/battle/characters/RegisterTypes.h"

#include "game/battle/characters/MobCharacterConfig.h"
#include "game/battle/physics/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameLogic {

void RegisterCharacterTypes() {
    RegisterBattlePhysicsTypes();
    TypeModule("Game").Add<MobCharacterConfig>("GameLogic.Configs.MobConfigs");
}

}  // namespace GameLogic
