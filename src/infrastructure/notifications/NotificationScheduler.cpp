/*
 * Leads a scheduler's requests through its optional overrider to the center, and frames its life
 * with the start and end hooks. `Construct` must come first, as scheduling needs the center.
 */
#include "infrastructure/notifications/NotificationScheduler.h"

#include "infrastructure/notifications/NotificationCenter.h"
#include "infrastructure/notifications/PlatformNotificationSchedulerOverrider.h"

namespace Infrastructure {

NotificationScheduler::NotificationScheduler() = default;
// Defined here, where the overrider's type is complete, as `unique_ptr` needs for deleting it.
NotificationScheduler::~NotificationScheduler() = default;

void NotificationScheduler::Initialize(std::unique_ptr<IPlatformNotificationSchedulerOverrider> overrider) {
    _overrider = std::move(overrider);
    if (_overrider) _overrider->Initialize(*this);
    OnInitializeInternal();
}

void NotificationScheduler::Dispose() {
    // The center also marks the scheduler as live, so a second call does nothing.
    if (!_center) return;
    if (const auto overrider = std::move(_overrider)) overrider->Dispose();
    StopListening();
    OnDisposeInternal();
    _center = nullptr;
}

void NotificationScheduler::Schedule(NotificationArgs& args) {
    if (_overrider) _overrider->Override(args);
    Require(_center, "notification center").Schedule(args);
}

}  // namespace Infrastructure
