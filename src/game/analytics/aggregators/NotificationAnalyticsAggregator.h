#pragma once

#include "infrastructure/analytics/AnalyticsAggregator.h"

namespace Game {

/// Reports the notification whose tap has opened the game.
class NotificationAnalyticsAggregator final : public Infrastructure::AnalyticsAggregator {
private:
    void OnInitialize() override;

    REFLECT(NotificationAnalyticsAggregator, (AnalyticsAggregator))
};

}  // namespace Game
