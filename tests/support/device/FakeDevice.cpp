/*
 * Answers device calls for tests: most methods note the call, then hand back whatever the fake's
 * public field holds at that moment. Sign-ins go through one coroutine that waits on a gate, while
 * game service callbacks run before the call returns. The social SDK instead queues its callbacks
 * until the test finishes its initialization. Constructing the device puts its fakes into the
 * current services.
 */
#include "support/device/FakeDevice.h"

#include "engine/device/DeviceServices.h"

using namespace Engine;

namespace {

// Takes both by value, so a sign-in held at the gate keeps its user even if the test swaps the
// service's fields meanwhile.
Task<std::shared_ptr<IAuthUser>> SignInAs(std::shared_ptr<IAuthUser> user, Task<> gate) {
    co_await gate;
    co_return user;
}

}  // namespace

Task<DependencyStatus> FakeAppPlatform::CheckAndFixDependencies() {
    ++checkCount;
    return status;
}

// `id` is copied, not moved, since the token is built from the same parameter afterwards: "guest"
// gives "guest-token".
FakeAuthUser::FakeAuthUser(std::string id, bool isAnonymous)
    : id(id), isAnonymous(isAnonymous), idToken(TaskFromResult(id + "-token")) {}

Task<std::shared_ptr<IAuthUser>> FakeAuthService::SignInAnonymously() {
    Record("SignInAnonymously");
    return SignInAs(anonymousUser, gate);
}

Task<std::shared_ptr<IAuthUser>> FakeAuthService::SignIn(AuthCredential credential) {
    Record("SignIn:" + credential.secret);
    return SignInAs(accountUser, gate);
}

void FakeGameService::AuthenticateSilently(ActionOf<SignInStatus> done) {
    Record("AuthenticateSilently");
    done(silentStatus);
}

void FakeGameService::AuthenticateManually(ActionOf<SignInStatus> done) {
    Record("AuthenticateManually");
    done(manualStatus);
}

void FakeGameService::RequestServerSideAccess(bool, ActionOf<std::string> done) {
    Record("RequestServerSideAccess");
    done(serverAuthCode);
}

void FakeSocialSdk::Initialize(Action done) {
    Record("Initialize");
    _waiting.push_back(std::move(done));
}

void FakeSocialSdk::FinishInitialization(bool success) {
    isInitialized = success;
    // The flag is set first, so callbacks see the outcome, and they run on failure too. Emptying
    // the list beforehand lets a callback call `Initialize` again without disturbing this loop.
    for (const Action& done : std::exchange(_waiting, {})) done.TryInvoke();
}

void FakeSocialSdk::LogAppEvent(const std::string& name, const Json::Object& parameters) {
    Record("LogAppEvent:" + name);
    events.emplace_back(name, parameters);
}

void FakePlatformAnalytics::LogEvent(const std::string& name, std::span<const AnalyticsParameter> parameters) {
    events.emplace_back(name, std::vector(parameters.begin(), parameters.end()));
}

bool FakeNotifications::HasPermission(const std::string&) const {
    return permission == PermissionStatus::Allowed;
}

Task<ReviewFlow> FakeReviewClient::RequestReviewFlow() {
    Record("RequestReviewFlow");
    return flow;
}

Task<ReviewErrorCode> FakeReviewClient::LaunchReviewFlow(ReviewFlow requested) {
    Record("LaunchReviewFlow:" + requested.ticket);
    return launch;
}

FakeDevice::FakeDevice() {
    DeviceServices::Current() = {.appPlatform = appPlatform,
                                 .auth = auth,
                                 .gameService = gameService,
                                 .social = social,
                                 .metrics = metrics,
                                 .platformAnalytics = platformAnalytics,
                                 .notifications = notifications,
                                 .review = review,
                                 .installSource = installSource,
                                 .vibration = vibration};
}
