#pragma once

namespace Game {

void RegisterAnalyticsIntegrationTypes();

}  // namespace Game
