#pragma once

namespace GameUI {

void RegisterLevelUpTypes();

}  // namespace GameUI
