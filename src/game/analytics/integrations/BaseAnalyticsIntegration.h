#pragma once

#include <string>

#include "corvantis/messaging/Subscriber.h"
#include "infrastructure/analytics/IAnalyticsIntegration.h"
#include "runtime/reflection/Json.h"
#include "runtime/reflection/Reflect.h"

namespace GameMeta {
struct AuthInfo;
}

namespace Game {

/// The base of integrations. What one `Keep`s ends when it is disposed, and also when its initialization fails.
class BaseAnalyticsIntegration : public Infrastructure::IAnalyticsIntegration, public Corvantis::Subscriber {
public:
    Task<> InitializeAsync(CancellationToken token) final;
    /// A service's failure is logged, and stops neither the game nor the other services.
    void SendEvent(const Infrastructure::AnalyticsEventArgs& args) final;
    void Dispose() final { StopListening(); }

protected:
    virtual Task<> OnInitializeAsync(CancellationToken) { return {}; }
    virtual void OnSendEvent(const Infrastructure::AnalyticsEventArgs& args) = 0;
    /// For the result of every kind of sign-in, a failed one too.
    virtual void OnSignIn(const GameMeta::AuthInfo&) {}

    [[nodiscard]] static Json::Object ToJson(const Infrastructure::AnalyticsParameters& parameters);
};

}  // namespace Game
