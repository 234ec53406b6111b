#pragma once

namespace GameLogic {

/// All that the content of a battle can name, short of its views.
void RegisterBattleTypes();

}  // namespace GameLogic
