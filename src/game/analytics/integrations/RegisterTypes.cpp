/*
 * Registers the three integration classes with the reflection module, after the infrastructure's
 * analytics types.
 */
#include "game/analytics/integrations/RegisterTypes.h"

#include "game/analytics/integrations/AppMetricaAnalyticsIntegration.h"
#include "game/analytics/integrations/FacebookAnalyticsIntegration.h"
#include "game/analytics/integrations/FirebaseAnalyticsIntegration.h"
#include "infrastructure/analytics/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Game {

void RegisterAnalyticsIntegrationTypes() {
    // `RegisterAnalyticsAggregatorTypes` makes this call too, so it must bear being repeated when
    // both run.
    Infrastructure::RegisterAnalyticsTypes();
    TypeModule("Game").Add<AppMetricaAnalyticsIntegration, FacebookAnalyticsIntegration, FirebaseAnalyticsIntegration>(
        "Game.Analytics");
}

}  // namespace Game
