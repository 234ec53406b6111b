#pragma once

namespace GameLogic {

void RegisterBattlePhysicsTypes();

}  // namespace GameLogic
