#include "game/notifications/DailyRewardNotificationScheduler.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/client/DailyRewardService.h"
#include "infrastructure/content/ContentManager.h"
#include "infrastructure/localization/Localization.h"

using namespace Infrastructure;

namespace Game {

void DailyRewardNotificationScheduler::OnInitialize() {
    _service = &Corvantis::ServiceLocator<DailyRewardService>::Get();
    TrySchedule();
    Keep(_service->Updated.Subscribe([this](const RewardDayClientModel&) { TrySchedule(); }));
}

void DailyRewardNotificationScheduler::TrySchedule() {
    const RewardDayClientModel* current = _service->Current();
    if (!current || !current->IsClaimed()) {
        ScheduleIn(UNCLAIMED_DELAY);
    } else if (current->Index() + 1 < _service->Days().Length()) {
        ScheduleIn(_service->RemainingTimeToNextReward());
    }
}

void DailyRewardNotificationScheduler::ScheduleIn(TimeSpan remainingTime) {
    const auto& entry = ContentManager::Get<NotificationEntry>(NotificationType::DAILY_REWARD);
    NotificationArgs args{.id = NotificationType::DAILY_REWARD,
                          .entry = entry,
                          .title = Localization::Get(entry.titleLocKey),
                          .message = Localization::Get(entry.messageLocKey),
                          .remainingTime = remainingTime};
    Schedule(args);
}

}  // namespace Game
