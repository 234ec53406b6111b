#pragma once

namespace Game {

void RegisterAnalyticsAggregatorTypes();

}  // namespace Game
