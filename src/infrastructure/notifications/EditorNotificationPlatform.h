#pragma once

#include "infrastructure/notifications/INotificationPlatform.h"

namespace Infrastructure {

/// For tools that run the schedulers and must not touch the system's reminders.
class EditorNotificationPlatform final : public INotificationPlatform {
public:
    void Schedule(const NotificationArgs&) override {}
    void Cancel(const std::string&) override {}
    void CancelAll() override {}
    void Remove(const std::string&) override {}
    void RemoveAll() override {}
    void OpenApplicationSettings() override {}
    [[nodiscard]] std::optional<std::string> GetLastIntentNotificationId() const override { return ""; }
    void Dispose() override {}
};

}  // namespace Infrastructure
