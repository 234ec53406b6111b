#pragma once

#include <vector>

#include "game/analytics/integrations/BaseAnalyticsIntegration.h"

namespace Game {

/// Logs events with the social network's SDK, and stays out where the device has none. Events sent before the SDK is
/// ready wait, in order, for the first send or resume that finds it so, whoever has initialized it.
class FacebookAnalyticsIntegration final : public BaseAnalyticsIntegration {
private:
    Task<> OnInitializeAsync(CancellationToken) override;
    void OnSendEvent(const Infrastructure::AnalyticsEventArgs& args) override;

    void OnApplicationResume();
    void ActivateIfReady();
    void FlushCache();

    std::vector<Infrastructure::AnalyticsEventArgs> _cache;

    REFLECT(FacebookAnalyticsIntegration, (IAnalyticsIntegration))
};

}  // namespace Game
