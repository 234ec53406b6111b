#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/DateTime.h"
#include "runtime/core/Enum.h"
#include "runtime/core/Event.h"
#include "runtime/core/Math.h"

namespace Engine {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
REFLECT_ENUM(NotificationImportance, None, Low, Default, High)

enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };
REFLECT_ENUM(LockScreenVisibility, Secret, Private, Public)

enum class NotificationStyle { None, BigPicture, BigText };
REFLECT_ENUM(NotificationStyle, None, BigPicture, BigText)

enum class PermissionStatus { NotRequested, Allowed, Denied };
REFLECT_ENUM(PermissionStatus, NotRequested, Allowed, Denied)

/// A category of notifications, which the player can silence as a whole.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<int64_t> vibrationPattern;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct Notification {
    std::string title;
    std::string text;
    /// Handed back when the notification is received or tapped.
    std::string data;
    /// Local time. One in the past means at once.
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;
    bool showInForeground = false;
    /// Empty for the system's default.
    std::string smallIcon;
    std::string largeIcon;
    std::optional<Color> color;
};

/// The system's reminders, which it shows also while the game is closed. Unknown ids are ignored.
class INotificationService {
public:
    /// One fired while the game runs.
    Event<int /* id */, const Notification&> Received;

    virtual ~INotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Returns a new id.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    /// Replaces the one with that id.
    virtual void SendWithId(const Notification& notification, const std::string& channelId, int id) = 0;

    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void RemoveDisplayed(int id) = 0;
    virtual void RemoveAllDisplayed() = 0;

    [[nodiscard]] virtual PermissionStatus PermissionToPost() const = 0;
    [[nodiscard]] virtual bool HasPermission(const std::string& permission) const = 0;
    /// Does not wait for the player's answer.
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual void OpenSettings() = 0;

    /// The data of the notification whose tap opened the game.
    [[nodiscard]] virtual std::optional<std::string> LaunchData() const = 0;
};

}  // namespace Engine
