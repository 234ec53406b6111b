/*
 * Registers the reflected types of the notification assets and of their Android parts.
 */
#include "infrastructure/notifications/RegisterTypes.h"

#include "infrastructure/content/RegisterTypes.h"
#include "infrastructure/notifications/AndroidNotificationEntries.h"
#include "infrastructure/notifications/NotificationSettings.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterNotificationTypes() {
    // The assets below are built on the content templates, so the content types are registered
    // first.
    RegisterContentTypes();
    TypeModule("Infrastructure")
        .Add<NotificationDatabase, NotificationAsset>("Infrastructure.Notifications")
        .Add<AndroidNotificationChannelAsset, AndroidPlatformNotificationEntry>("Infrastructure.Notifications");
}

}  // namespace Infrastructure
