/*
 * Connects the game's analytics to the metrics SDK. Initialization activates the SDK and then
 * hooks up session pauses, resumes and logged exceptions; from there on events and sign-ins are
 * passed straight to it. `Sdk()` looks the service up on each call and dereferences it, so the
 * device must provide one.
 */
#include "game/analytics/integrations/AppMetricaAnalyticsIntegration.h"

#include "engine/device/Analytics.h"
#include "engine/device/DeviceServices.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "game/meta/remote/AuthInfo.h"
#include "generic/events/EngineEventHandler.h"

using namespace Engine;
using namespace Generic;

namespace Game {
namespace {

constexpr int SESSION_TIMEOUT_SECONDS = 10;
constexpr std::string_view FIRST_ACTIVATION_KEY = "IsFirstActivation";

IMetricsSdk& Sdk() {
    return *DeviceServices::Current().metrics;
}

/// Only a stored "True" counts, which the game never writes: a fresh install is not reported as an update.
bool TakeFirstActivation() {
    const bool isFirst = Preferences::GetString(FIRST_ACTIVATION_KEY, "true") == "True";
    // Written whatever was read, so a stored "True" counts for a single activation.
    Preferences::SetString(FIRST_ACTIVATION_KEY, "false");
    return isFirst;
}

void ReportIfException(const LogEntry& entry) {
    // Exceptions carry no stack trace; the object that the line is about is the best lead there is.
    if (entry.level == LogLevel::Exception) Sdk().ReportError(entry.message, entry.context);
}

}  // namespace

Task<> AppMetricaAnalyticsIntegration::OnInitializeAsync(CancellationToken) {
    // Leaves before anything here touches the SDK. The base class then drops the sign-in
    // subscriptions and passes the exception on.
    if (apiKey.empty()) throw OperationCancelledException();
    // Activation comes before the subscriptions because their handlers call the SDK.
    Sdk().Activate({.apiKey = apiKey,
                    .appVersion = Application::Version(),
                    .sessionTimeoutSeconds = SESSION_TIMEOUT_SECONDS,
                    .crashReporting = true,
                    .locationTracking = true,
                    .logs = true,
                    .firstActivationAsUpdate = TakeFirstActivation(),
                    .dataSending = true});
    Keep(EngineEventHandler::ApplicationPauseEvent().Subscribe([] { Sdk().PauseSession(); }));
    Keep(EngineEventHandler::ApplicationResumeEvent().Subscribe([] { Sdk().ResumeSession(); }));
    Keep(Log::Written().Subscribe(ReportIfException));
    return {};
}

void AppMetricaAnalyticsIntegration::OnSendEvent(const Infrastructure::AnalyticsEventArgs& args) {
    Sdk().ReportEvent(args.id, Json(ToJson(args.parameters)).ToString());
}

void AppMetricaAnalyticsIntegration::OnSignIn(const GameMeta::AuthInfo& authInfo) {
    // A sign-in that yields no user id leaves the profile id as it is.
    if (const auto userId = GameMeta::AuthExt::TryGetUserId(authInfo)) Sdk().SetUserProfileId(*userId);
}

}  // namespace Game
