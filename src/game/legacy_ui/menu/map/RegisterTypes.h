#pragma once

namespace GameUI {

void RegisterMapMenuPartTypes();

}  // namespace GameUI
