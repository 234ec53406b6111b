#pragma once

namespace GameUI {

void RegisterDialogTypes();

}  // namespace GameUI
