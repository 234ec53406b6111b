/*
 * Makes the daily reward reminder and its Android overrider known to reflection in one call, after
 * the infrastructure's own notification types are registered.
 */
#include "game/notifications/RegisterTypes.h"

#include "game/notifications/DailyRewardNotificationScheduler.h"
#include "infrastructure/notifications/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Game {

void RegisterNotificationSchedulerTypes() {
    Infrastructure::RegisterNotificationTypes();
    TypeModule("Game").Add<DailyRewardNotificationScheduler, AndroidDailyRewardNotificationScheduler>(
        "Game.Notifications");
}

}  // namespace Game
