#pragma once

namespace GameUI {

void RegisterMainMenuTypes();

}  // namespace GameUI
