#pragma once

#include <optional>
#include <vector>

#include "engine/device/Analytics.h"
#include "game/analytics/integrations/BaseAnalyticsIntegration.h"

namespace Game {

/// Logs events with the app platform's analytics. Its initialization fails where that platform is unavailable.
class FirebaseAnalyticsIntegration final : public BaseAnalyticsIntegration {
public:
    bool useInEditor = false;

private:
    [[nodiscard]] bool Validate() const;

    Task<> OnInitializeAsync(CancellationToken token) override;
    void OnSendEvent(const Infrastructure::AnalyticsEventArgs& args) override;
    void OnSignIn(const GameMeta::AuthInfo& authInfo) override;

    REFLECT(FirebaseAnalyticsIntegration, (IAnalyticsIntegration), useInEditor)
};

namespace FirebaseAnalyticsIntegrationExt {

/// Appends the parameters. Only a 64-bit integer stays an integer; other numbers become doubles, and the rest texts.
void Fill(std::vector<Engine::AnalyticsParameter>& list, const Infrastructure::AnalyticsParameters& parameters);

/// The value of a 32-bit integer, a float or a double; none for anything else.
[[nodiscard]] std::optional<double> IsNumber(const Infrastructure::AnalyticsValue& value);

}  // namespace FirebaseAnalyticsIntegrationExt
}  // namespace Game
