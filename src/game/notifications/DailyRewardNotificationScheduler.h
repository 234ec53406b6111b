#pragma once

#include "game/notifications/BaseGameNotificationScheduler.h"
#include "infrastructure/notifications/PlatformNotificationSchedulerOverrider.h"

namespace Game {

class DailyRewardService;

/// Keeps one reminder of the daily reward pending: soon while today's is unclaimed, else for when the next is due.
/// It never cancels it, so claiming the last day leaves the reminder where it was.
class DailyRewardNotificationScheduler final : public BaseGameNotificationScheduler {
private:
    static constexpr TimeSpan UNCLAIMED_DELAY = TimeSpan::FromMinutes(30);

    void OnInitialize() override;

    void TrySchedule();
    void ScheduleIn(TimeSpan remainingTime);

    DailyRewardService* _service = nullptr;

    REFLECT(DailyRewardNotificationScheduler, (NotificationScheduler))
};

/// The place for what the reminder does differently on that platform; so far, nothing.
class AndroidDailyRewardNotificationScheduler final
    : public Infrastructure::AndroidNotificationSchedulerOverrider<DailyRewardNotificationScheduler> {
public:
    void Override(Infrastructure::NotificationArgs&) override {}

    REFLECT(AndroidDailyRewardNotificationScheduler, (IPlatformNotificationSchedulerOverrider))
};

}  // namespace Game
