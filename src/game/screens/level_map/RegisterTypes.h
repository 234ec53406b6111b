#pragma once

namespace GameUI {

void RegisterLevelMapTypes();

}  // namespace GameUI
