/*
 * Passes events to the social SDK, or holds them in `_cache` until it is ready. Only a resume of
 * the application starts the SDK here, and the callback then activates the app and flushes the
 * cache; a send that finds the SDK ready flushes it too.
 */
#include "game/analytics/integrations/FacebookAnalyticsIntegration.h"

#include "engine/device/DeviceServices.h"
#include "engine/device/SignIn.h"
#include "engine/platform/Application.h"
#include "generic/events/EngineEventHandler.h"

using namespace Engine;
using namespace Infrastructure;

namespace Game {
namespace {

ISocialSdk& Sdk() {
    return *DeviceServices::Current().social;
}

}  // namespace

Task<> FacebookAnalyticsIntegration::OnInitializeAsync(CancellationToken) {
    // The cache would only ever grow.
    if (!Sdk().IsSupported()) throw OperationCancelledException();
    Keep(Generic::EngineEventHandler::ApplicationResumeEvent().Subscribe(
        this, &FacebookAnalyticsIntegration::OnApplicationResume));
    return {};
}

void FacebookAnalyticsIntegration::OnSendEvent(const AnalyticsEventArgs& args) {
    if (Application::IsEditor()) return;
    if (!Sdk().IsInitialized()) return _cache.push_back(args);
    // Older events go first, to keep their order.
    FlushCache();
    Sdk().LogAppEvent(args.id, ToJson(args.parameters));
}

void FacebookAnalyticsIntegration::OnApplicationResume() {
    if (Sdk().IsInitialized()) {
        ActivateIfReady();
    } else {
        Sdk().Initialize({this, &FacebookAnalyticsIntegration::ActivateIfReady});
    }
}

void FacebookAnalyticsIntegration::ActivateIfReady() {
    if (!Sdk().IsInitialized()) return;
    Sdk().ActivateApp();
    FlushCache();
}

// The cache is emptied before the loop starts. `SendEvent` leads back here through `OnSendEvent`,
// and that inner call must find nothing, or it would send the same events again without end.
void FacebookAnalyticsIntegration::FlushCache() {
    // By way of `SendEvent`, so that one which the service refuses does not take the rest with it.
    for (const AnalyticsEventArgs& cached : std::exchange(_cache, {})) SendEvent(cached);
}

}  // namespace Game
