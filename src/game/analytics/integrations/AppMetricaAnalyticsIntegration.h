#pragma once

#include <string>

#include "game/analytics/integrations/BaseAnalyticsIntegration.h"

namespace Game {

/// Reports events, sessions and logged exceptions to the device's metrics service.
class AppMetricaAnalyticsIntegration final : public BaseAnalyticsIntegration {
public:
    /// A secret: never log it. Without one the integration stays out.
    std::string apiKey;

private:
    Task<> OnInitializeAsync(CancellationToken) override;
    void OnSendEvent(const Infrastructure::AnalyticsEventArgs& args) override;
    void OnSignIn(const GameMeta::AuthInfo& authInfo) override;

    REFLECT(AppMetricaAnalyticsIntegration, (IAnalyticsIntegration), apiKey)
};

}  // namespace Game
