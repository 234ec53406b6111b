/*
 * Stands in for the system's notification service by recording what it is asked. Sending fills a
 * map that cancelling empties; no timer takes a request out at its fire time, so it stays until it
 * is cancelled or replaced.
 */
#pragma once

#include <map>

#include "engine/device/Notifications.h"

namespace Engine {

/// Keeps the requests in memory and shows none of them, like a phone whose owner has refused the permission.
class DesktopNotifications : public INotificationService {
public:
    struct Request {
        Notification notification;
        std::string channelId;
    };

    /// By id.
    [[nodiscard]] const std::map<std::string, NotificationChannel>& Channels() const { return _channels; }
    /// By id.
    [[nodiscard]] const std::map<int, Request>& Scheduled() const { return _scheduled; }

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const Notification& notification, const std::string& channelId) override;
    void SendWithId(const Notification& notification, const std::string& channelId, int id) override;

    // Erasing an id that is not there does nothing, as the interface demands.
    void CancelScheduled(int id) override { _scheduled.erase(id); }
    void CancelAllScheduled() override { _scheduled.clear(); }
    // Nothing is displayed here, so there is nothing to remove.
    void RemoveDisplayed(int) override {}
    void RemoveAllDisplayed() override {}

    [[nodiscard]] PermissionStatus PermissionToPost() const override { return PermissionStatus::Denied; }
    [[nodiscard]] bool HasPermission(const std::string&) const override { return false; }
    void RequestPermission(const std::string&) override {}
    void OpenSettings() override {}

    [[nodiscard]] std::optional<std::string> LaunchData() const override { return std::nullopt; }

private:
    std::map<std::string, NotificationChannel> _channels;
    std::map<int, Request> _scheduled;
    // Cancelling does not lower it, so `Send` does not hand a cancelled id of its own to another
    // request.
    int _lastId = 0;
};

}  // namespace Engine
