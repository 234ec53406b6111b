/*
 * Stands in for the device's services, so that tests can choose the answers and then check what
 * was asked. A test sets a fake's public fields, the code under test calls it through the engine's
 * interface, and the test reads the recorded calls, events or values afterwards. Answers held as
 * tasks can be left pending or failed, while plain values come back at once. `FakeDevice` makes
 * one fake of each kind and installs them together, so the test and the services work on the same
 * objects.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/device/Analytics.h"
#include "engine/device/DesktopNotifications.h"
#include "engine/device/SignIn.h"
#include "engine/device/Store.h"
#include "engine/device/Vibration.h"
#include "runtime/reflection/Json.h"

// Each fake succeeds at once until a test says otherwise. To delay an answer or make it fail, replace its task with one
// from a `TaskCompletionSource`.

/// Lists the calls that a fake got, as "Name" or "Name:argument".
struct CallRecorder {
    // In the order they came, for this fake alone: the order between two fakes can't be read from
    // it. Nothing here empties it, so a test that checks a later step must clear it or count from
    // where it stood.
    std::vector<std::string> calls;

protected:
    void Record(std::string call) { calls.push_back(std::move(call)); }
};

struct FakeAppPlatform final : Engine::IAppPlatform {
    // Each check returns this same task, so replacing it changes later checks only.
    Task<Engine::DependencyStatus> status = TaskFromResult(Engine::DependencyStatus::Available);
    Task<std::string> pushToken = TaskFromResult<std::string>("push-token");
    // Goes up when a check is asked for, before its task is returned, so a check that is still
    // pending already counts.
    int checkCount = 0;

    Task<Engine::DependencyStatus> CheckAndFixDependencies() override;
    Task<std::string> RequestPushToken() override { return pushToken; }
};

struct FakeAuthUser final : Engine::IAuthUser {
    std::string id;
    bool isAnonymous;
    /// Starts as the id followed by "-token".
    Task<std::string> idToken;

    FakeAuthUser(std::string id, bool isAnonymous);

    [[nodiscard]] std::string UserId() const override { return id; }
    [[nodiscard]] bool IsAnonymous() const override { return isAnonymous; }
    // The flag is ignored: a forced refresh gets the same task as a plain request. To give a new
    // token, a test replaces `idToken`.
    Task<std::string> RequestIdToken(bool) override { return idToken; }
};

struct FakeAuthService final : Engine::IAuthService, CallRecorder {
    // Kept as the fake type so that a test can reach its fields. A sign-in hands out this very
    // object, so a change to its `idToken` also shows to code that has already signed in.
    std::shared_ptr<FakeAuthUser> anonymousUser = std::make_shared<FakeAuthUser>("guest", true);
    std::shared_ptr<FakeAuthUser> accountUser = std::make_shared<FakeAuthUser>("player", false);
    /// Every sign-in awaits it first.
    Task<> gate;

    void Initialize() override { Record("Initialize"); }
    Task<std::shared_ptr<Engine::IAuthUser>> SignInAnonymously() override;
    Task<std::shared_ptr<Engine::IAuthUser>> SignIn(Engine::AuthCredential credential) override;
    // Leaves no record. The code turns up in the calls once the credential is used, if it lies in
    // `secret`, as `SignIn` records that field.
    Engine::AuthCredential CredentialFromAuthCode(const std::string& code) override { return {code}; }
    void SignOut() override { Record("SignOut"); }
};

struct FakeGameService final : Engine::IGameService, CallRecorder {
    // The two statuses are separate, so a test can let the silent attempt fail and the manual one
    // succeed. Both are read when the call is made and passed to the callback before it returns,
    // so they must be set beforehand.
    Engine::SignInStatus silentStatus = Engine::SignInStatus::Success;
    Engine::SignInStatus manualStatus = Engine::SignInStatus::Success;
    std::string serverAuthCode = "auth-code";

    void EnableDebugLog() override { Record("EnableDebugLog"); }
    void Activate() override { Record("Activate"); }
    void AuthenticateSilently(ActionOf<Engine::SignInStatus> done) override;
    void AuthenticateManually(ActionOf<Engine::SignInStatus> done) override;
    // `forceRefresh` is neither recorded nor heeded.
    void RequestServerSideAccess(bool forceRefresh, ActionOf<std::string> done) override;
};

/// Unlike the others it waits: its initialization ends at `FinishInitialization`.
struct FakeSocialSdk final : Engine::ISocialSdk, CallRecorder {
    bool isInitialized = false;
    std::vector<std::pair<std::string, Json::Object>> events;

    // Answers every `Initialize` that is still waiting and sets `isInitialized` to `success`. With
    // nobody waiting it only sets the flag, and a later `Initialize` still waits for another call
    // of this.
    void FinishInitialization(bool success = true);

    [[nodiscard]] bool IsSupported() const override { return true; }
    [[nodiscard]] bool IsInitialized() const override { return isInitialized; }
    void Initialize(Action done) override;
    void ActivateApp() override { Record("ActivateApp"); }
    void LogAppEvent(const std::string& name, const Json::Object& parameters) override;

private:
    // Callbacks in the order of their `Initialize` calls, each run at most once.
    std::vector<Action> _waiting;
};

struct FakeMetricsSdk final : Engine::IMetricsSdk, CallRecorder {
    // Empty until `Activate`, which leaves no entry in `calls`, so this is how a test sees that it
    // happened. A second activation overwrites the first.
    std::optional<Engine::MetricsConfig> config;
    /// Names with their JSON.
    std::vector<std::pair<std::string, std::string>> events;

    void Activate(const Engine::MetricsConfig& value) override { config = value; }
    void ReportEvent(const std::string& name, const std::string& json) override { events.emplace_back(name, json); }
    // Keeps the message and drops the second argument.
    void ReportError(const std::string& message, const std::string&) override { Record("ReportError:" + message); }
    void PauseSession() override { Record("PauseSession"); }
    void ResumeSession() override { Record("ResumeSession"); }
    void SetUserProfileId(const std::string& id) override { Record("SetUserProfileId:" + id); }
};

struct FakePlatformAnalytics final : Engine::IPlatformAnalytics {
    // This and `userId` hold only the latest value, and stay empty if none was set, which tells an
    // empty user id from one never given.
    std::optional<LogLevel> logLevel;
    std::optional<std::string> userId;
    std::vector<std::pair<std::string, std::vector<Engine::AnalyticsParameter>>> events;

    void SetLogLevel(LogLevel level) override { logLevel = level; }
    void LogEvent(const std::string& name, std::span<const Engine::AnalyticsParameter> parameters) override;
    void SetUserId(const std::string& id) override { userId = id; }
};

/// Raise `Received` to have a notification arrive.
struct FakeNotifications final : Engine::DesktopNotifications, CallRecorder {
    // Answers both `PermissionToPost` and `HasPermission`, whatever permission is named.
    // `RequestPermission` only records, so a test that plays the person's answer must change this
    // itself.
    Engine::PermissionStatus permission = Engine::PermissionStatus::Allowed;
    std::optional<std::string> launchData;

    void RemoveDisplayed(int id) override { Record("RemoveDisplayed:" + std::to_string(id)); }
    void RemoveAllDisplayed() override { Record("RemoveAllDisplayed"); }
    [[nodiscard]] Engine::PermissionStatus PermissionToPost() const override { return permission; }
    [[nodiscard]] bool HasPermission(const std::string&) const override;
    void RequestPermission(const std::string& name) override { Record("RequestPermission:" + name); }
    void OpenSettings() override { Record("OpenSettings"); }
    [[nodiscard]] std::optional<std::string> LaunchData() const override { return launchData; }
};

struct FakeReviewClient final : Engine::IReviewClient, CallRecorder {
    // Apart from `launch`, so either step of a review can be delayed or failed alone. The ticket
    // is recorded at the launch, as "LaunchReviewFlow:ticket" by default, which shows that the
    // flow received was the one passed on.
    Task<Engine::ReviewFlow> flow = TaskFromResult(Engine::ReviewFlow{.ticket = "ticket"});
    Task<Engine::ReviewErrorCode> launch = TaskFromResult(Engine::ReviewErrorCode::NoError);

    Task<Engine::ReviewFlow> RequestReviewFlow() override;
    Task<Engine::ReviewErrorCode> LaunchReviewFlow(Engine::ReviewFlow requested) override;
};

struct FakeInstallSource final : Engine::IInstallSource {
    // Reset it to stand for an app whose installer is unknown.
    std::optional<std::string> installer = "org.example.store";
    Task<Engine::InstallReferrer> referrer = TaskFromResult(Engine::InstallReferrer{.referrer = "source=test"});

    [[nodiscard]] std::optional<std::string> InstallerPackageName() const override { return installer; }
    Task<Engine::InstallReferrer> RequestReferrer() override { return referrer; }
};

struct FakeVibration final : Engine::IVibration {
    std::vector<Engine::HapticPattern> played;

    void Play(Engine::HapticPattern pattern) override { played.push_back(pattern); }
};

/// A phone with every service. Making one installs them all, until the statics are reset.
struct FakeDevice {
    // The pointers are const but the fakes are not: a test may change a fake's fields at any time,
    // yet can't swap in another fake that the installed services would not know of.
    const std::shared_ptr<FakeAppPlatform> appPlatform = std::make_shared<FakeAppPlatform>();
    const std::shared_ptr<FakeAuthService> auth = std::make_shared<FakeAuthService>();
    const std::shared_ptr<FakeGameService> gameService = std::make_shared<FakeGameService>();
    const std::shared_ptr<FakeSocialSdk> social = std::make_shared<FakeSocialSdk>();
    const std::shared_ptr<FakeMetricsSdk> metrics = std::make_shared<FakeMetricsSdk>();
    const std::shared_ptr<FakePlatformAnalytics> platformAnalytics = std::make_shared<FakePlatformAnalytics>();
    const std::shared_ptr<FakeNotifications> notifications = std::make_shared<FakeNotifications>();
    const std::shared_ptr<FakeReviewClient> review = std::make_shared<FakeReviewClient>();
    const std::shared_ptr<FakeInstallSource> installSource = std::make_shared<FakeInstallSource>();
    const std::shared_ptr<FakeVibration> vibration = std::make_shared<FakeVibration>();

    // Runs after the fakes above are made, and replaces the current services as a whole, so a
    // second device takes the place of the first.
    FakeDevice();
};
