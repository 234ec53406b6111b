/*
 * Stands between the schedulers and the platform that does the work. A request comes in through
 * `Schedule`, gets its delivery time if it has none, goes to the platform and is then logged. The
 * center also creates the schedulers, gives them the reference to itself through which they send,
 * and disposes them.
 */
#include "infrastructure/notifications/NotificationCenter.h"

#include <algorithm>

#include "corvantis/services/QLog.h"
#include "generic/text/RichTextExt.h"

namespace Infrastructure {
namespace {

constexpr Color LOG_COLOR{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

NotificationCenter::NotificationCenter(NotificationSettings settings, std::shared_ptr<INotificationPlatform> platform)
    : _settings(std::move(settings)), _platform(std::move(platform)) {
    if (_settings.disableClearAllOnStart) return;
    CancelAll();
    RemoveAll();
}

void NotificationCenter::Dispose() {
    // The list is emptied before the loop, so a second call, even one made by a scheduler during
    // its own disposal, finds nothing to dispose.
    for (const auto& scheduler : std::exchange(_schedulers, {})) scheduler->Dispose();
}

std::type_index NotificationCenter::PlatformType() const {
    const INotificationPlatform& platform = Platform();
    // Applied to a reference, `typeid` yields the concrete platform's type and not the
    // interface's.
    return typeid(platform);
}

NotificationScheduler* NotificationCenter::TryRegisterScheduler(const TypeInfo& type) {
    if (std::ranges::count(_settings.disableSchedulers, type.fullName) > 0) return nullptr;
    const auto& scheduler = _schedulers.emplace_back(type.Create<NotificationScheduler>());
    // The scheduler needs its center before it is initialized, since its start hook may already
    // schedule.
    scheduler->Construct(*this);
    return scheduler.get();
}

// Writes the time into the caller's object. If that object is used again, the stored delivery time
// holds, even when the remaining time has changed.
void NotificationCenter::Schedule(NotificationArgs& args) {
    if (!args.deliveryTime) {
        if (!args.remainingTime)
            throw ArgumentException("RemainingTime or deliveryTime can't be null at the same time");
        args.deliveryTime = DateTime(DateTime::UtcNow().Ticks(), DateTimeKind::Local) + *args.remainingTime;
    }
    Platform().Schedule(args);
    Corvantis::QLog::Log(this, Generic::RichTextExt::ColorText("Schedule notification: " + args.ToString(), LOG_COLOR));
}

void NotificationCenter::Cancel(const std::string& id) {
    if (_platform) _platform->Cancel(id);
}

void NotificationCenter::CancelAll() {
    if (_platform) _platform->CancelAll();
}

void NotificationCenter::Remove(const std::string& id) {
    if (_platform) _platform->Remove(id);
}

void NotificationCenter::RemoveAll() {
    if (_platform) _platform->RemoveAll();
}

void NotificationCenter::OpenApplicationSettings() {
    if (_platform) _platform->OpenApplicationSettings();
}

std::optional<std::string> NotificationCenter::GetLastIntentNotificationId() const {
    return _platform ? _platform->GetLastIntentNotificationId() : std::nullopt;
}

}  // namespace Infrastructure
