#pragma once

namespace GameUI {

void RegisterHudTypes();

}  // namespace GameUI
