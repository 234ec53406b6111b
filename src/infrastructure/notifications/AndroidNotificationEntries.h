#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Notifications.h"
#include "infrastructure/content/ContentReference.h"
#include "infrastructure/notifications/NotificationArgs.h"

namespace Infrastructure {

namespace AndroidNotificationChannelType {
/// For a notification whose entry names no channel.
inline constexpr const char* DEFAULT = "Default";
}  // namespace AndroidNotificationChannelType

/// A category of notifications, as the system's settings list it.
struct AndroidNotificationChannelEntry {
    /// Without one the channel is named by its id.
    std::string nameLocKey;
    /// Without one the name is repeated.
    std::string descriptionLocKey;
    Engine::NotificationImportance importance = Engine::NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<int64_t> vibrationPattern;
    Engine::LockScreenVisibility lockScreenVisibility = Engine::LockScreenVisibility::Private;

    REFLECT(AndroidNotificationChannelEntry, (), nameLocKey, descriptionLocKey, importance, canBypassDnd, canShowBadge,
            enableLights, enableVibration, vibrationPattern, lockScreenVisibility)
};

struct AndroidNotificationChannelAsset final : ContentEntryAsset<AndroidNotificationChannelEntry> {
    REFLECT(AndroidNotificationChannelAsset, (ContentEntryAsset<AndroidNotificationChannelEntry>))
};

struct AndroidPlatformNotificationEntry final : IPlatformNotificationEntry {
    ContentReference<AndroidNotificationChannelEntry> channel;
    /// Not passed on to the system.
    Engine::NotificationStyle style = Engine::NotificationStyle::None;
    /// Names of icon resources.
    std::optional<std::string> largeIcon;
    std::optional<std::string> smallIcon;
    bool useCustomSmallIconColor = false;
    Color smallIconColor;

    REFLECT(AndroidPlatformNotificationEntry, (IPlatformNotificationEntry), channel, style, largeIcon, smallIcon,
            useCustomSmallIconColor, smallIconColor)
};

/// An empty icon name brings the system's own back; none leaves the entry's.
struct AndroidPlatformNotificationArgs final : IPlatformNotificationArgs {
    std::optional<std::string> largeIcon;
    std::optional<std::string> smallIcon;
    std::optional<Color> smallIconColor;
};

}  // namespace Infrastructure
