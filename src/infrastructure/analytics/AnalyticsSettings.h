#pragma once

#include <memory>
#include <string>
#include <vector>

#include "infrastructure/analytics/IAnalyticsIntegration.h"
#include "infrastructure/content/ContentAsset.h"

namespace Infrastructure {

struct AnalyticsSettings {
    /// Live objects, unlike other content: only one center at a time may run them.
    std::vector<std::shared_ptr<IAnalyticsIntegration>> integrations;
    /// Full names, such as "Game.Analytics.UIAnalyticsAggregator".
    std::vector<std::string> disableAggregators;

    REFLECT(AnalyticsSettings, (), integrations, disableAggregators)
};

struct AnalyticsDatabase final : ContentDatabaseAssetOf<AnalyticsSettings> {
    REFLECT(AnalyticsDatabase, (ContentDatabaseAssetOf<AnalyticsSettings>))
};

}  // namespace Infrastructure
