#pragma once

#include <string>
#include <vector>

#include "infrastructure/content/ContentAsset.h"

namespace Infrastructure {

struct NotificationSettings {
    /// Lets the reminders of an earlier run survive the start.
    bool disableClearAllOnStart = false;
    /// Full names, such as "Game.Notifications.DailyRewardNotificationScheduler".
    std::vector<std::string> disableSchedulers;

    REFLECT(NotificationSettings, (), disableClearAllOnStart, disableSchedulers)
};

struct NotificationDatabase final : ContentDatabaseAssetOf<NotificationSettings> {
    REFLECT(NotificationDatabase, (ContentDatabaseAssetOf<NotificationSettings>))
};

}  // namespace Infrastructure
