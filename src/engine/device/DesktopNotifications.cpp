/*
 * Files channels and requests into maps under their ids, where a later entry with the same id
 * replaces the earlier one.
 */
#include "engine/device/DesktopNotifications.h"

namespace Engine {

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    _channels[channel.id] = channel;
}

int DesktopNotifications::Send(const Notification& notification, const std::string& channelId) {
    // Skips ids taken through `SendWithId`: with 1 already scheduled, the first call returns 2.
    do ++_lastId;
    while (_scheduled.contains(_lastId));
    SendWithId(notification, channelId, _lastId);
    return _lastId;
}

void DesktopNotifications::SendWithId(const Notification& notification, const std::string& channelId, int id) {
    _scheduled[id] = {notification, channelId};
}

}  // namespace Engine
