/*
 * Makes the upgrade settings types known to reflection, after the drawing, condition and stat
 * types. Both the meta and the battle settings registrations start it, so it needs no call of its
 * own beside them.
 */
#include "game/config/upgrades/RegisterTypes.h"

#include "engine/render/draw2d/RegisterTypes.h"
#include "engine/render/draw2d/Sprite.h"
#include "game/battle/stats/RegisterTypes.h"
#include "game/config/upgrades/UpgradeGenerationConfig.h"
#include "game/config/upgrades/UpgradeSettingsConfig.h"
#include "generic/conditions/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameLogic {

void RegisterUpgradeConfigTypes() {
    Engine::RegisterDraw2DTypes();
    Generic::RegisterConditionsTypes();
    RegisterBattleStatsTypes();
    TypeModule("Game")
        .Add<UpgradeSettingsConfig, SpellUpgradeGenerationConfig, SquadUpgradeGenerationConfig>("GameLogic.Configs")
        .Add<SquadUpgradeConfig>("GameLogic.Configs.PlayerConfigs");
}

}  // namespace GameLogic
