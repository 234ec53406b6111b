#pragma once

namespace GameUI {

void RegisterTouchInputTypes();

}  // namespace GameUI
