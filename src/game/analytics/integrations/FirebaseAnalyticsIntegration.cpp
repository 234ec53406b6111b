/*
 * Starts Firebase analytics, then logs events and user ids with it. Initialization cancels where
 * `Validate` refuses to run, and otherwise waits for the dependency check and throws unless that
 * ends in `Available`; either exception makes the base class end the sign-in subscriptions. Each
 * event's parameters are converted by `Fill` into a new list of integers, doubles and texts.
 */
#include "game/analytics/integrations/FirebaseAnalyticsIntegration.h"

#include "engine/device/DeviceServices.h"
#include "engine/device/FirebaseSDK.h"
#include "engine/platform/Application.h"
#include "game/meta/remote/AuthInfo.h"

using namespace Engine;
using namespace Infrastructure;

namespace Game {
namespace {

IPlatformAnalytics& Sdk() {
    return *DeviceServices::Current().platformAnalytics;
}

}  // namespace

bool FirebaseAnalyticsIntegration::Validate() const {
    // A device build passes whatever the flag says; the editor passes only with `useInEditor` set.
    return useInEditor || !Application::IsEditor();
}

Task<> FirebaseAnalyticsIntegration::OnInitializeAsync(CancellationToken token) {
    if (!Validate()) throw OperationCancelledException();
    Sdk().SetLogLevel(LogLevel::Info);
    const DependencyStatus status = co_await FirebaseSDK::CheckAndFixDependenciesAsync(token);
    if (status != DependencyStatus::Available) {
        throw Exception("Firebase dependencies unavailable (dependencyStatus=" + EnumName(status) + ")");
    }
}

void FirebaseAnalyticsIntegration::OnSendEvent(const AnalyticsEventArgs& args) {
    std::vector<AnalyticsParameter> parameters;
    FirebaseAnalyticsIntegrationExt::Fill(parameters, args.parameters);
    Sdk().LogEvent(args.id, parameters);
}

void FirebaseAnalyticsIntegration::OnSignIn(const GameMeta::AuthInfo& authInfo) {
    if (const auto userId = GameMeta::AuthExt::TryGetUserId(authInfo)) Sdk().SetUserId(*userId);
}

void FirebaseAnalyticsIntegrationExt::Fill(std::vector<AnalyticsParameter>& list,
                                           const AnalyticsParameters& parameters) {
    for (const auto& [name, value] : parameters) {
        // Tested first because `IsNumber` knows no 64-bit integers, which would end up as texts.
        // As a double, 9007199254740993 would turn into 9007199254740992.
        if (const auto* integer = std::get_if<int64_t>(&value)) {
            list.push_back({name, *integer});
        } else if (const auto number = IsNumber(value)) {
            list.push_back({name, *number});
        } else {
            list.push_back({name, ToText(value)});
        }
    }
}

std::optional<double> FirebaseAnalyticsIntegrationExt::IsNumber(const AnalyticsValue& value) {
    // `get_if` matches the exact type held. Widening to double loses nothing, but a float 0.1
    // shows up as about 0.100000001.
    if (const auto* number = std::get_if<int32_t>(&value)) return *number;
    if (const auto* number = std::get_if<float>(&value)) return *number;
    if (const auto* number = std::get_if<double>(&value)) return *number;
    return std::nullopt;
}

}  // namespace Game
