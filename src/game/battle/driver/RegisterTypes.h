#pragma once

namespace GameLogic {

/// The driver's components, and all of `RegisterBattleTypes`.
void RegisterBattleDriverTypes();

}  // namespace GameLogic
