/*
 * Listens for the start and end of sign-ins and connection checks and sends an event for each,
 * with the time they took. Each kind has its own Wait: a start resets its clock and begins a chain
 * of delayed waiting events, and the end cancels the chain before reporting. Install information
 * goes out separately, once Firebase signals the end of its initialization.
 */
#include "game/analytics/aggregators/AuthAnalyticsAggregator.h"

#include "engine/scene/Time.h"
#include "game/meta/auth/AuthManager.h"
#include "game/meta/auth/FirebaseAuth.h"
#include "infrastructure/analytics/InstallInfoExt.h"

using namespace GameMeta;
using namespace Infrastructure;

namespace Game {

using namespace AnalyticsConsts;
using namespace AnalyticsEventType;
using Engine::Time::UnscaledTime;

namespace {

// A missing text becomes a default value, so the parameter is still present in the event.
AnalyticsValue ValueOf(const std::optional<std::string>& text) {
    return text ? AnalyticsValue(*text) : AnalyticsValue();
}

}  // namespace

float AuthAnalyticsAggregator::Wait::Duration() const {
    return UnscaledTime() - startTime;
}

void AuthAnalyticsAggregator::OnInitialize() {
    Subscribe<SignInStartMessage>({this, &AuthAnalyticsAggregator::OnSignInStart});
    Subscribe<StartCheckConnectionMessage>({this, &AuthAnalyticsAggregator::OnStartCheckConnection});
    Subscribe<EndCheckConnectionMessage>({this, &AuthAnalyticsAggregator::OnEndCheckConnection});
    // Every sign-in event leads to the same handler, so the way of signing in makes no difference
    // to the report.
    for (AuthManager::SignInEvent* event : AuthManager::SignInEvents()) {
        Keep(event->SubscribeScoped({this, &AuthAnalyticsAggregator::OnSignInEnd}));
    }
    Keep(FirebaseAuth::InitializeEndEvent().SubscribeScoped([this](const void*) { SendInstallInfo(); }));
}

void AuthAnalyticsAggregator::OnDispose() {
    _signIn.Stop();
    _checkConnection.Stop();
}

void AuthAnalyticsAggregator::OnSignInStart(const SignInStartMessage& message) {
    // Kept for the end event, which takes the silent and anonymous flags from here.
    _lastSignInStart = message;
    Send(SIGN_IN_START, {{TIME, UnscaledTime()}, {IS_SILENT, message.silent}, {IS_ANON, message.anon}});
    Start(_signIn);
}

void AuthAnalyticsAggregator::OnSignInEnd(const AuthInfo& authInfo) {
    _signIn.Stop();
    // Stop cancels the pending report but leaves the start time, so the duration can still be
    // read.
    Send(SIGN_IN_END, {{DURATION, _signIn.Duration()},
                       {IS_SILENT, _lastSignInStart.silent},
                       {IS_ANON, _lastSignInStart.anon},
                       {SUCCESS, authInfo.IsFirebaseAuthorized()},
                       {IS_IGNORE_SERVER, !authInfo.connectionSuccess}});
}

void AuthAnalyticsAggregator::OnStartCheckConnection(const StartCheckConnectionMessage&) {
    Send(START_CHECK_CONNECTION, {{TIME, UnscaledTime()}});
    Start(_checkConnection);
}

void AuthAnalyticsAggregator::OnEndCheckConnection(const EndCheckConnectionMessage& message) {
    _checkConnection.Stop();
    Send(END_CHECK_CONNECTION, {{SUCCESS, message.Success()}, {DURATION, _checkConnection.Duration()}});
}

void AuthAnalyticsAggregator::SendInstallInfo() const {
    Send(INSTALL_INFO, {{INSTALL_PACKAGE_NAME, ValueOf(InstallInfoExt::GetInstallPackageName())},
                        {INSTALL_REFERRER, ValueOf(InstallInfoExt::GetInstallReferrer())}});
}

void AuthAnalyticsAggregator::Start(Wait& wait) {
    // A second start without an end would otherwise leave two chains reporting the same wait.
    wait.Stop();
    wait.startTime = UnscaledTime();
    ScheduleReport(wait);
}

// Each report schedules the next, so the chain runs until Stop. At normal time scale the durations
// are about 5, 10 and 15; at half scale the reports come about every 10 unscaled seconds. The
// callback refers to `wait`, which must stay in place, as the members of this aggregator do.
void AuthAnalyticsAggregator::ScheduleReport(Wait& wait) {
    const auto report = [this, &wait] {
        ScheduleReport(wait);
        Send(wait.waitingEvent, {{DURATION, wait.Duration()}});
    };
    wait.nextReport = Generic::TimeEvent::CreateDelayEvent({Guard(), report}, WAITING_INTERVAL);
    wait.nextReport.Schedule();
}

}  // namespace Game
