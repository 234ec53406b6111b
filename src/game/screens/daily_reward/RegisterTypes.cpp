/*
 * Registers the calendar's page, day and window layouts for reflection, after the types of the
 * common screens, menu widgets and windows. The widgets themselves are not registered, only their
 * layouts.
 */
#include "game/screens/daily_reward/RegisterTypes.h"

#include "game/screens/common/RegisterTypes.h"
#include "game/screens/daily_reward/DailyRewardPage.h"
#include "game/screens/daily_reward/DailyRewardWindow.h"
#include "game/screens/widgets/RegisterTypes.h"
#include "infrastructure/ui/windows/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterDailyRewardTypes() {
    RegisterScreenCommonTypes();
    RegisterMenuWidgetTypes();
    Infrastructure::RegisterUIWindowsTypes();
    TypeModule("Game").Add<DailyRewardPageLayout, DailyRewardScrollItemLayout, DailyRewardWindowLayout>("GameUI");
}

}  // namespace GameUI
