#pragma once

namespace GameLogic {

void RegisterBattleStatsTypes();

}  // namespace GameLogic
