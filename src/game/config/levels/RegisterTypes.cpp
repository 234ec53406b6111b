/*
 * Makes the types of level content known to reflection, together with the render, condition,
 * character and object types that it registers first.
 */
#include "game/config/levels/RegisterTypes.h"

#include "engine/render/scene/RegisterTypes.h"
#include "game/battle/characters/RegisterTypes.h"
#include "game/battle/objects/RegisterTypes.h"
#include "game/config/levels/LevelAssets.h"
#include "generic/conditions/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameLogic {

void RegisterLevelTypes() {
    Engine::RegisterRenderSceneTypes();  // tiles are made even in a battle that is not shown
    Generic::RegisterConditionsTypes();
    RegisterCharacterTypes();
    RegisterInteractionObjectTypes();
    // The strings are given by hand and differ from the C++ namespaces: `LocationTile` lives in
    // `GameLogic` but is listed under `GameLogic.Configs.LocationConfigs`. Moving a type in C++
    // therefore leaves its entry here as it was.
    TypeModule("Game")
        .Add<GameMeta::RewardConfig>("GameMeta.Configs.RewardConfigs")
        .Add<LevelConfig, SoundConfig, MobGenerationListConfig, InteractionObjectGeneratorConfig>("GameLogic.Configs")
        .Add<TimeCompleteLevelCondition, DestroyMobCompleteLevelCondition>("GameLogic.Configs.Data")
        .Add<MobGeneratorConfig>("GameLogic.Configs.MobConfigs")
        .Add<PlayerExperienceConfig>("GameLogic.Configs.PlayerConfigs")
        .Add<LocationConfig, LocationTile, CircleGameObstacle>("GameLogic.Configs.LocationConfigs");
}

}  // namespace GameLogic
