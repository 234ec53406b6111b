#pragma once

namespace GameUI {

/// All that "ui/battle/Screens" is made of.
void RegisterBattleScreenTypes();

}  // namespace GameUI
