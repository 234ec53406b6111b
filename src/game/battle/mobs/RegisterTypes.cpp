/*
 * Makes the mobs' generator actions known to reflection under one shared name, after the level
 * types have been registered.
 */
#include "game/battle/mobs/RegisterTypes.h"

#include "game/battle/mobs/GeneratorActions.h"
#include "game/config/levels/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameLogic {

void RegisterMobTypes() {
    using namespace MobConfigs;
    RegisterLevelTypes();
    TypeModule("Game").Add<ChangeSpawnPeriod, ChangeMaxMobsCount, SpawnMob, ChangeWorldTags>(
        "GameLogic.Configs.MobConfigs");
}

}  // namespace GameLogic
