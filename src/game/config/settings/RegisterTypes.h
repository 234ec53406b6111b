#pragma once

namespace GameLogic {

void RegisterGameSettingsTypes();

}  // namespace GameLogic
