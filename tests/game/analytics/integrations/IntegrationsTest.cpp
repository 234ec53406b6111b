/*
 * Runs the analytics integrations against a fake device and checks which calls reach each service.
 * One event holding every kind of value used here shows how each service receives parameters, as
 * JSON or as typed values. Application and sign-in events are raised by hand, since the
 * integrations listen to them for sessions and the player's id. The last test has no fake device
 * and shows how initialization ends on a desktop.
 */
#include <gmock/gmock.h>

#include "engine/device/DeviceServices.h"
#include "engine/platform/Preferences.h"
#include "game/analytics/integrations/AppMetricaAnalyticsIntegration.h"
#include "game/analytics/integrations/FacebookAnalyticsIntegration.h"
#include "game/analytics/integrations/FirebaseAnalyticsIntegration.h"
#include "game/meta/auth/AuthManager.h"
#include "generic/events/EngineEventHandler.h"
#include "support/core/LogCapture.h"
#include "support/device/FakeDevice.h"

namespace {

using namespace Engine;
using namespace Game;
using namespace GameMeta;
using Generic::EngineEventHandler::ApplicationPauseEvent;
using Generic::EngineEventHandler::ApplicationResumeEvent;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The last value is empty on purpose: it becomes null in JSON and an empty string among the typed
// parameters.
const Infrastructure::AnalyticsEventArgs MIXED{
    "Mixed", {{"Small", 3}, {"Large", int64_t{4}}, {"Part", 2.5f}, {"Flag", true}, {"Word", "hi"}, {"Unknown", {}}}};
constexpr const char* MIXED_JSON = R"({"Small":3,"Large":4,"Part":2.5,"Flag":true,"Word":"hi","Unknown":null})";

// The id is passed bare; the services receive it with "firebase_user-" in front.
void SignIn(AuthManager::SignInEvent& event, const std::string& id) {
    event.ImmediatelyInvoke({.firebaseToken = "token", .analyticsUserId = id, .connectionSuccess = true});
}

struct Integrations : testing::Test {
    LogCapture log;
    FakeDevice device;
};

TEST_F(Integrations, MetricsFollowSessionsErrorsAndThePlayerUntilDisposed) {
    AppMetricaAnalyticsIntegration metrics;
    // A missing key cancels the initialization before the service is configured, and the same
    // object can be initialized again once it has one.
    EXPECT_EQ(metrics.InitializeAsync({}).Status(), TaskStatus::Cancelled) << "no key";
    EXPECT_FALSE(device.metrics->config);

    metrics.apiKey = "the-key";
    metrics.InitializeAsync({}).Result();
    EXPECT_EQ(device.metrics->config->apiKey, "the-key");
    EXPECT_FALSE(device.metrics->config->firstActivationAsUpdate);
    // The activation leaves this mark in the preferences, as text and not as a flag.
    EXPECT_EQ(Preferences::GetString("IsFirstActivation"), "false");
    metrics.SendEvent(MIXED);
    EXPECT_THAT(device.metrics->events, ElementsAre(Pair("Mixed", MIXED_JSON)));

    // Two of these steps must leave no trace: a plain error is not reported, unlike an exception,
    // and a sign-in without a user id sets no profile.
    const auto happen = [] {
        ApplicationPauseEvent().Invoke();
        ApplicationResumeEvent().Invoke();
        Log::Error("Only an error.");
        Log::Exception(std::make_exception_ptr(Exception("Broken.")));
        AuthManager::ANON_SIGN_IN_EVENT().ImmediatelyInvoke({});
        SignIn(AuthManager::SILENT_SIGN_IN_EVENT(), "ann");
    };
    happen();
    metrics.Dispose();
    // The same steps once more after disposal; the calls below would be doubled if any
    // subscription were left.
    happen();
    EXPECT_THAT(device.metrics->calls, ElementsAre("PauseSession", "ResumeSession", "ReportError:Broken.",
                                                   "SetUserProfileId:firebase_user-ann"));
}

TEST_F(Integrations, ThePlatformGetsTypedParametersAndThePlayer) {
    FirebaseAnalyticsIntegration platform;
    platform.InitializeAsync({}).Result();
    platform.SendEvent(MIXED);
    SignIn(AuthManager::OFFLINE_SIGN_IN_EVENT(), "ann");

    // Numbers other than 64-bit integers arrive as doubles, so 3 becomes 3.0, and a flag arrives
    // as the word "True".
    const std::vector<AnalyticsParameter> expected{{"Small", 3.0},   {"Large", int64_t{4}}, {"Part", 2.5},
                                                   {"Flag", "True"}, {"Word", "hi"},        {"Unknown", ""}};
    EXPECT_THAT(device.platformAnalytics->events, ElementsAre(Pair("Mixed", expected)));
    EXPECT_EQ(device.platformAnalytics->userId, "firebase_user-ann");
}

TEST_F(Integrations, OneThatFailedIsNotToldOfASignIn) {
    // The status must be set before the integration is initialized, which turns it into a failed
    // task whose message names the status.
    device.appPlatform->status = TaskFromResult(DependencyStatus::UnavailableOther);
    FirebaseAnalyticsIntegration platform;
    EXPECT_EQ(MessageOf(platform.InitializeAsync({}).Error()),
              "Firebase dependencies unavailable (dependencyStatus=UnavailableOther)");
    SignIn(AuthManager::AUTHORIZED_SIGN_IN_EVENT(), "ann");
    // No value at all, rather than an empty id, shows that the service was never called.
    EXPECT_EQ(device.platformAnalytics->userId, std::nullopt);
}

// Both events are held until the SDK is ready. The first resume asks for an initialization that
// fails, the second asks again and succeeds, which activates the app and then sends the held
// events in their order. The third resume finds the SDK ready and just activates.
TEST_F(Integrations, SocialEventsWaitForAnInitializationThatSucceeds) {
    FacebookAnalyticsIntegration social;
    social.InitializeAsync({}).Result();
    social.SendEvent(MIXED);
    social.SendEvent({"Second"});
    for (const bool success : {false, true}) {
        ApplicationResumeEvent().Invoke();
        device.social->FinishInitialization(success);
    }
    ApplicationResumeEvent().Invoke();
    EXPECT_THAT(device.social->calls, ElementsAre("Initialize", "Initialize", "ActivateApp", "LogAppEvent:Mixed",
                                                  "LogAppEvent:Second", "ActivateApp"));
    // The held event keeps its parameters and their types until it is sent.
    EXPECT_EQ(Json(device.social->events.at(0).second).ToString(), MIXED_JSON);
}

TEST_F(Integrations, SocialEventsAlsoGoOutWhenSomebodyElseInitializedTheSdk) {
    FacebookAnalyticsIntegration social;
    social.InitializeAsync({}).Result();
    social.SendEvent({"Early"});
    // Set directly, without a resume or a finished initialization, so the integration can notice
    // it only when the next event is sent. That event goes out after the one that waited.
    device.social->isInitialized = true;
    social.SendEvent({"Late"});
    EXPECT_THAT(device.social->calls, ElementsAre("LogAppEvent:Early", "LogAppEvent:Late"));
}

TEST_F(Integrations, AServiceThatThrowsStopsNobody) {
    struct Broken final : IPlatformAnalytics {
        void SetLogLevel(LogLevel) override {}
        void LogEvent(const std::string&, std::span<const AnalyticsParameter>) override { throw Exception("Full."); }
        void SetUserId(const std::string&) override {}
    };
    // Replaces the fixture's service with one that throws on each event.
    DeviceServices::Current().platformAnalytics = std::make_shared<Broken>();
    FirebaseAnalyticsIntegration().SendEvent(MIXED);
    // The exception stays inside SendEvent and is logged as information, so that a lost event does
    // not count as an error.
    EXPECT_THAT(log.Messages(LogLevel::Info), ElementsAre(testing::EndsWith("Full.")));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(DesktopIntegrations, AllStayOut) {
    AppMetricaAnalyticsIntegration metrics;
    // With a key given, a missing one cannot be the reason for the failure below.
    metrics.apiKey = "the-key";
    EXPECT_EQ(metrics.InitializeAsync({}).Status(), TaskStatus::Faulted);
    EXPECT_EQ(FirebaseAnalyticsIntegration().InitializeAsync({}).Status(), TaskStatus::Faulted);
    EXPECT_EQ(FacebookAnalyticsIntegration().InitializeAsync({}).Status(), TaskStatus::Cancelled);
}

}  // namespace
