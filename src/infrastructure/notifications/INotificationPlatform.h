#pragma once

#include <optional>
#include <string>

#include "infrastructure/notifications/NotificationArgs.h"
#include "runtime/core/Disposable.h"
#include "runtime/core/Event.h"

namespace Infrastructure {

/// A system's reminders, by the game's own ids. An id that it has not scheduled in this run is ignored.
class INotificationPlatform : public IDisposable {
public:
    /// One fired while the game runs.
    Event<const std::string& /* id */, const std::string& /* data */> NotificationReceived;

    /// The request must have a delivery time.
    virtual void Schedule(const NotificationArgs& args) = 0;

    // Cancelling is for those still to come, removing for those on display.
    virtual void Cancel(const std::string& id) = 0;
    virtual void CancelAll() = 0;
    virtual void Remove(const std::string& id) = 0;
    virtual void RemoveAll() = 0;

    virtual void OpenApplicationSettings() = 0;
    /// The id of the notification whose tap opened the game.
    [[nodiscard]] virtual std::optional<std::string> GetLastIntentNotificationId() const = 0;
};

}  // namespace Infrastructure
