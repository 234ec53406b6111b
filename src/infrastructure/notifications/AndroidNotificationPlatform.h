#pragma once

#include <memory>

#include "corvantis/collections/BidirectionalMap.h"
#include "engine/device/Notifications.h"
#include "infrastructure/notifications/INotificationPlatform.h"

namespace Infrastructure {

/// Schedules through the device's notification service. Making it registers the channels, in the language of that
/// moment, so content and localization must be up.
class AndroidNotificationPlatform final : public INotificationPlatform {
public:
    static constexpr const char* PERMISSION = "android.permission.POST_NOTIFICATIONS";

    AndroidNotificationPlatform();
    AndroidNotificationPlatform(const AndroidNotificationPlatform&) = delete;

    /// Asks for the permission if it lacks it, and schedules whatever the answer.
    void Schedule(const NotificationArgs& args) override;
    void Cancel(const std::string& id) override;
    void CancelAll() override { _service->CancelAllScheduled(); }
    void Remove(const std::string& id) override;
    void RemoveAll() override { _service->RemoveAllDisplayed(); }
    void OpenApplicationSettings() override { _service->OpenSettings(); }
    [[nodiscard]] std::optional<std::string> GetLastIntentNotificationId() const override {
        return _service->LaunchData();
    }

    /// What is scheduled stays so. It may still be called afterwards, but has forgotten its ids.
    void Dispose() override;

private:
    void RegisterChannels() const;
    void RequestPermissionIfNeeded() const;
    void OnReceived(int systemId, const Engine::Notification& notification) const;

    std::shared_ptr<Engine::INotificationService> _service;
    /// The game's ids and the system's.
    Corvantis::BidirectionalMap<std::string, int> _ids;
    Subscription _received;
};

}  // namespace Infrastructure
