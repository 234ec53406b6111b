#pragma once

namespace GameUI {

void RegisterOldMenuTypes();

}  // namespace GameUI
