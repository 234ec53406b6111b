#pragma once

namespace GameUI {

void RegisterSettingsTypes();

}  // namespace GameUI
