#pragma once

namespace GameLogic {

void RegisterBattlePanelTypes();

}  // namespace GameLogic
