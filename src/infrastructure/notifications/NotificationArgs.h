#pragma once

#include <memory>
#include <optional>
#include <string>

#include "infrastructure/notifications/NotificationEntry.h"
#include "runtime/core/DateTime.h"
#include "runtime/core/Text.h"

namespace Infrastructure {

/// What a request says to one platform only. It wins over the entry.
class IPlatformNotificationArgs {
public:
    virtual ~IPlatformNotificationArgs() = default;
};

/// A request for a reminder. It needs one of its two times; where it has both, `deliveryTime` holds.
struct NotificationArgs {
    /// A request replaces the pending one with the same id.
    std::string id;
    NotificationEntry entry;
    std::string title;
    std::string message;
    /// Local time.
    std::optional<DateTime> deliveryTime;
    std::optional<TimeSpan> remainingTime;
    std::optional<TimeSpan> repeatInterval;
    std::shared_ptr<const IPlatformNotificationArgs> platform;

    [[nodiscard]] std::string ToString() const {
        return Text::Format("\nId: {0}\nTitle: {1} \nBody: {2} \nDelivery Time: {3}", id, title, message, deliveryTime);
    }
};

namespace NotificationExt {

/// The first of its platform entries that is a `T`, or null.
template <class T>
[[nodiscard]] const T* TryGet(const NotificationEntry& entry) {
    for (const auto& platform : entry.platforms) {
        if (const auto* match = dynamic_cast<const T*>(platform.get())) return match;
    }
    return nullptr;
}

/// Null when it has no platform arguments; those of another platform throw.
template <class T>
[[nodiscard]] const T* TryGet(const NotificationArgs& args) {
    const auto* match = dynamic_cast<const T*>(args.platform.get());
    if (args.platform && !match) throw InvalidCastException("The platform arguments are no " + TypeName<T>() + ".");
    return match;
}

}  // namespace NotificationExt
}  // namespace Infrastructure
