#pragma once

namespace GameUI {

void RegisterResourcePanelTypes();

}  // namespace GameUI
