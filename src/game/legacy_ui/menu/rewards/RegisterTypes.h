#pragma once

namespace GameUI {

void RegisterRewardCalendarTypes();

}  // namespace GameUI
