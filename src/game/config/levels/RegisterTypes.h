#pragma once

namespace GameLogic {

/// The actions that levels and objects name come with the libraries that run them: see `RegisterBattleTypes`.
void RegisterLevelTypes();

}  // namespace GameLogic
