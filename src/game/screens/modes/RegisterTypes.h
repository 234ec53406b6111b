#pragma once

namespace GameUI {

void RegisterModeScreenTypes();

}  // namespace GameUI
