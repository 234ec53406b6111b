/*
 * Registers the battle stats types first, then adds the two stat display assets to the "Game"
 * module.
 */
#include "game/battle/stat_info/RegisterTypes.h"

#include "game/battle/stat_info/StatShowInfoConfig.h"
#include "game/battle/stats/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

void GameLogic::RegisterStatInfoTypes() {
    RegisterBattleStatsTypes();
    TypeModule("Game").Add<StatInfoConfig, StatShowInfoConfig>("GameLogic.World.SystemGroups.Stats");
}
