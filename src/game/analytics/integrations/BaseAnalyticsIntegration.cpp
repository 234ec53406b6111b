/*
 * Wraps each integration's own calls in shared handling of sign-ins and failures. A failed start
 * ends the subscriptions and is passed on, while a failed send is only logged.
 */
#include "game/analytics/integrations/BaseAnalyticsIntegration.h"

#include "corvantis/services/QLog.h"
#include "game/meta/auth/AuthManager.h"

using namespace GameMeta;
using namespace Infrastructure;

namespace Game {
namespace {

struct JsonOfValue {
    // Chosen over the generic overload for an empty value, which becomes a default `Json`.
    Json operator()(std::monostate) const { return {}; }
    Json operator()(const auto& value) const { return value; }
};

}  // namespace

Task<> BaseAnalyticsIntegration::InitializeAsync(CancellationToken token) {
    // Subscribed before the await, so that a sign-in during the service's start is not missed.
    for (AuthManager::SignInEvent* event : AuthManager::SignInEvents()) {
        Keep(event->SubscribeScoped({this, &BaseAnalyticsIntegration::OnSignIn}));
    }
    try {
        co_await OnInitializeAsync(token);
    } catch (...) {
        // Nobody else will, and a later sign-in would call a service that is not there.
        Dispose();
        throw;
    }
}

void BaseAnalyticsIntegration::SendEvent(const AnalyticsEventArgs& args) {
    try {
        OnSendEvent(args);
    } catch (const std::exception& error) {
        Corvantis::QLog::Log(this, error.what());
    }
}

Json::Object BaseAnalyticsIntegration::ToJson(const AnalyticsParameters& parameters) {
    Json::Object members;
    for (const auto& [name, value] : parameters) members.emplace_back(name, std::visit(JsonOfValue(), value));
    return members;
}

}  // namespace Game
