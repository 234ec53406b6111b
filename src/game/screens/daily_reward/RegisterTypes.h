#pragma once

namespace GameUI {

void RegisterDailyRewardTypes();

}  // namespace GameUI
