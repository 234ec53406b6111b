/*
 * Sends the id of the last notification that opened the game, once, as the aggregator initializes;
 * a missing or empty id sends nothing.
 */
#include "game/analytics/aggregators/NotificationAnalyticsAggregator.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/analytics/aggregators/AnalyticsConsts.h"
#include "infrastructure/notifications/NotificationCenter.h"

namespace Game {

void NotificationAnalyticsAggregator::OnInitialize() {
    const auto id =
        Corvantis::ServiceLocator<Infrastructure::NotificationCenter>::Require().GetLastIntentNotificationId();
    if (id && !id->empty()) Send(AnalyticsEventType::NOTIFICATION_INTENT, {{AnalyticsConsts::NOTIFICATION_NAME, *id}});
}

}  // namespace Game
