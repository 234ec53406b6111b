#pragma once

#include <memory>
#include <string>
#include <vector>

#include "infrastructure/content/ContentAsset.h"

namespace Infrastructure {

/// What only one platform knows of a notification's look.
class IPlatformNotificationEntry {
public:
    virtual ~IPlatformNotificationEntry() = default;
};

/// One kind of reminder, found by the id under which it is scheduled.
struct NotificationEntry {
    std::string titleLocKey;
    std::string messageLocKey;
    bool showInForeground = false;
    std::vector<std::shared_ptr<const IPlatformNotificationEntry>> platforms;

    REFLECT(NotificationEntry, (), titleLocKey, messageLocKey, showInForeground, platforms)
};

struct NotificationAsset final : ContentEntryAsset<NotificationEntry> {
    REFLECT(NotificationAsset, (ContentEntryAsset<NotificationEntry>))
};

}  // namespace Infrastructure
