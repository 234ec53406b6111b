#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "infrastructure/notifications/INotificationPlatform.h"
#include "infrastructure/notifications/NotificationScheduler.h"
#include "infrastructure/notifications/NotificationSettings.h"
#include "runtime/reflection/TypeInfo.h"

namespace Infrastructure {

/// The service for reminders that the system shows while the game is closed. It owns the schedulers.
class NotificationCenter final : public IDisposable {
public:
    /// Clears what an earlier run has left, unless the settings say otherwise. The platform may be null.
    NotificationCenter(NotificationSettings settings, std::shared_ptr<INotificationPlatform> platform);
    NotificationCenter(const NotificationCenter&) = delete;

    /// Disposes the schedulers, but not the platform.
    void Dispose() override;

    [[nodiscard]] bool Active() const { return _platform != nullptr; }
    /// Throws unless it is active.
    [[nodiscard]] std::type_index PlatformType() const;

    /// Makes a scheduler of that type, which the caller initializes. Null when the settings disable it.
    NotificationScheduler* TryRegisterScheduler(const TypeInfo& type);

    /// Fills in the delivery time where the request has only a remaining time. Throws unless it is active.
    void Schedule(NotificationArgs& args);

    // These are the platform's, and do nothing without one.
    void Cancel(const std::string& id);
    void CancelAll();
    void Remove(const std::string& id);
    void RemoveAll();
    void OpenApplicationSettings();
    [[nodiscard]] std::optional<std::string> GetLastIntentNotificationId() const;

private:
    [[nodiscard]] INotificationPlatform& Platform() const { return Require(_platform, "notification platform"); }

    NotificationSettings _settings;
    std::shared_ptr<INotificationPlatform> _platform;
    std::vector<std::unique_ptr<NotificationScheduler>> _schedulers;
};

}  // namespace Infrastructure
