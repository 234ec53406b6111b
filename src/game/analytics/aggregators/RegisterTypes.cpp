/*
 * Registers the aggregator classes with reflection in the module "Game", all under
 * "Game.Analytics", once the infrastructure's analytics types are in.
 */
#include "game/analytics/aggregators/RegisterTypes.h"

#include "game/analytics/aggregators/AuthAnalyticsAggregator.h"
#include "game/analytics/aggregators/BattleAnalyticsAggregators.h"
#include "game/analytics/aggregators/NotificationAnalyticsAggregator.h"
#include "game/analytics/aggregators/UIAnalyticsAggregator.h"
#include "infrastructure/analytics/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Game {

void RegisterAnalyticsAggregatorTypes() {
    Infrastructure::RegisterAnalyticsTypes();
    // A new aggregator needs an entry in one of these lists besides its `REFLECT` line; all three
    // calls register under the same name.
    TypeModule("Game")
        .Add<AuthAnalyticsAggregator, NotificationAnalyticsAggregator, UIAnalyticsAggregator>("Game.Analytics")
        .Add<CoreAnalyticsAggregator, LevelUpAnalyticsAggregator, PlayerCharacterAnalyticsAggregator>("Game.Analytics")
        .Add<PlayerSpellAnalyticsAggregator, VictoryAnalyticsAggregator>("Game.Analytics");
}

}  // namespace Game
