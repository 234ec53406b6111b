#pragma once

namespace GameUI {

void RegisterScreenCommonTypes();

}  // namespace GameUI
