/*
 * Carries the game's notification requests to the device's notification service and reports back
 * what fires. Each request becomes an engine notification and a channel id; once it is sent,
 * `_ids` pairs the game's id with the number the system gave it. Cancelling and removing look that
 * number up, and a received notification goes the other way, from number to id. The pairs live in
 * memory only, so numbers from an earlier run are unknown here.
 */
#include "infrastructure/notifications/AndroidNotificationPlatform.h"

#include "engine/device/DeviceServices.h"
#include "infrastructure/localization/Localization.h"
#include "infrastructure/notifications/AndroidNotificationEntries.h"
#include "runtime/core/Log.h"

using namespace Engine;

namespace Infrastructure {
namespace {

// An entry without a name key shows its id, and one without a description key repeats the name: id
// "daily" with neither key gives "daily" for both.
NotificationChannel MakeChannel(const std::string& id, const AndroidNotificationChannelEntry& entry) {
    const std::string name = entry.nameLocKey.empty() ? id : Localization::Get(entry.nameLocKey);
    return {.id = id,
            .name = name,
            .description = entry.descriptionLocKey.empty() ? name : Localization::Get(entry.descriptionLocKey),
            .importance = entry.importance,
            .canBypassDnd = entry.canBypassDnd,
            .canShowBadge = entry.canShowBadge,
            .enableLights = entry.enableLights,
            .enableVibration = entry.enableVibration,
            .vibrationPattern = entry.vibrationPattern,
            .lockScreenVisibility = entry.lockScreenVisibility};
}

// Copies only the icons that the source sets, so an unset one leaves what an earlier source gave.
void ReplaceIcons(Notification& notification, const auto& source) {
    if (source.smallIcon) notification.smallIcon = *source.smallIcon;
    if (source.largeIcon) notification.largeIcon = *source.largeIcon;
}

// Applies the entry's Android look first and the request's second, so that the request wins. The
// game's id travels as the data, which is how a later run can still recognize the notification.
Notification MakeNotification(const NotificationArgs& args) {
    Notification notification{.title = args.title,
                              .text = args.message,
                              .data = args.id,
                              .fireTime = Require(args.deliveryTime, "deliveryTime"),
                              .repeatInterval = args.repeatInterval,
                              .showInForeground = args.entry.showInForeground};
    if (const auto* entry = NotificationExt::TryGet<AndroidPlatformNotificationEntry>(args.entry)) {
        ReplaceIcons(notification, *entry);
        if (entry->useCustomSmallIconColor) notification.color = entry->smallIconColor;
    }
    if (const auto* platformArgs = NotificationExt::TryGet<AndroidPlatformNotificationArgs>(args)) {
        ReplaceIcons(notification, *platformArgs);
        if (platformArgs->smallIconColor) notification.color = platformArgs->smallIconColor;
    }
    return notification;
}

// Falls back to the default channel both when the entry has no Android part and when that part
// names no channel.
std::string ChannelOf(const NotificationEntry& entry) {
    const auto* platform = NotificationExt::TryGet<AndroidPlatformNotificationEntry>(entry);
    return platform && platform->channel ? platform->channel.id : AndroidNotificationChannelType::DEFAULT;
}

}  // namespace

AndroidNotificationPlatform::AndroidNotificationPlatform() : _service(DeviceServices::Current().notifications) {
    // Comes before anything can be scheduled, because Android 8 and later do not show a
    // notification whose channel is missing.
    RegisterChannels();
    _received = _service->Received.Subscribe(this, &AndroidNotificationPlatform::OnReceived);
    Log::Info(Text::Format("[AndroidNotification] User Permission: {0}", _service->PermissionToPost()));
}

void AndroidNotificationPlatform::Schedule(const NotificationArgs& args) {
    RequestPermissionIfNeeded();
    const Notification notification = MakeNotification(args);
    const std::string channel = ChannelOf(args.entry);
    // A known id is sent again under its old number, so it keeps one pair: "daily", first sent as
    // 7, goes out as 7 again.
    if (int systemId; _ids.TryGetByFirst(args.id, systemId)) {
        _service->SendWithId(notification, channel, systemId);
    } else {
        _ids.Add(args.id, _service->Send(notification, channel));
    }
}

void AndroidNotificationPlatform::Cancel(const std::string& id) {
    // The pair stays in the map, so a later request with this id still reuses the number.
    if (int systemId; _ids.TryGetByFirst(id, systemId)) _service->CancelScheduled(systemId);
}

void AndroidNotificationPlatform::Remove(const std::string& id) {
    if (int systemId; _ids.TryGetByFirst(id, systemId)) _service->RemoveDisplayed(systemId);
}

void AndroidNotificationPlatform::Dispose() {
    _ids.Clear();
    _received.Dispose();
}

void AndroidNotificationPlatform::RegisterChannels() const {
    for (const auto& entry : ContentManager::GetAll<AndroidNotificationChannelEntry>()) {
        // The id is the channel's identity and its fallback name, so an entry without one is
        // skipped.
        if (!entry.Id().empty()) _service->RegisterChannel(MakeChannel(entry.Id(), entry.Value()));
    }
}

void AndroidNotificationPlatform::RequestPermissionIfNeeded() const {
    // Either answer is enough to skip the request. Nothing waits for the user's reply, and the
    // next request to schedule checks again.
    if (_service->PermissionToPost() == PermissionStatus::Allowed || _service->HasPermission(PERMISSION)) return;
    _service->RequestPermission(PERMISSION);
}

void AndroidNotificationPlatform::OnReceived(int systemId, const Notification& notification) const {
    std::string id;
    // One from an earlier run is known only by its data.
    NotificationReceived.Invoke(_ids.TryGetBySecond(systemId, id) ? id : notification.data, notification.data);
}

}  // namespace Infrastructure
