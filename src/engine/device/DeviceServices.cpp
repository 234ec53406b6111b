#include "engine/device/DeviceServices.h"

#include "engine/device/Analytics.h"
#include "engine/device/DesktopNotifications.h"
#include "engine/device/SignIn.h"
#include "engine/device/Store.h"
#include "engine/device/Vibration.h"
#include "runtime/core/Static.h"

namespace Engine {
namespace {

// Being `[[noreturn]]`, it can be the whole body of a function that has to return a value, such as
// `CredentialFromAuthCode`.
[[noreturn]] void ThrowUnavailable(std::string_view service) {
    throw NotSupportedException(std::string(service) + " is not available on this device.");
}

template <class T>
Task<T> Unavailable(std::string_view service) {
    ThrowUnavailable(service);
    // Never reached, but its presence makes this function a coroutine, so the exception ends up in
    // the task and is not thrown at the caller.
    co_return T();
}

class NoAppPlatform final : public IAppPlatform {
    // The refusal is an ordinary result: the task succeeds, and callers have to look at the
    // status.
    Task<DependencyStatus> CheckAndFixDependencies() override { co_return DependencyStatus::UnavailableNotConfigured; }
    Task<std::string> RequestPushToken() override { return Unavailable<std::string>("Push messaging"); }
};

class NoAuthService final : public IAuthService {
    using User = std::shared_ptr<IAuthUser>;

    void Initialize() override { ThrowUnavailable("Sign-in"); }
    Task<User> SignInAnonymously() override { return Unavailable<User>("Sign-in"); }
    Task<User> SignIn(AuthCredential) override { return Unavailable<User>("Sign-in"); }
    // Returns no task, so this one throws straight at the caller, unlike the two sign-ins above.
    AuthCredential CredentialFromAuthCode(const std::string&) override { ThrowUnavailable("Sign-in"); }
    void SignOut() override {}
};

class NoGameService final : public IGameService {
    void EnableDebugLog() override {}
    void Activate() override {}
    // Calls back before it returns, so the caller's state must be ready for the answer by then.
    void AuthenticateSilently(ActionOf<SignInStatus> done) override { done(SignInStatus::InternalError); }
    void AuthenticateManually(ActionOf<SignInStatus> done) override { done(SignInStatus::InternalError); }
    // Throws at once, and the callback is never run.
    void RequestServerSideAccess(bool, ActionOf<std::string>) override { ThrowUnavailable("The game service"); }
};

class NoSocialSdk final : public ISocialSdk {
    bool IsSupported() const override { return false; }
    bool IsInitialized() const override { return false; }
    // Reports completion although nothing was set up; `IsInitialized` still answers false
    // afterwards.
    void Initialize(Action done) override { done.TryInvoke(); }
    void ActivateApp() override {}
    void LogAppEvent(const std::string&, const Json::Object&) override {}
};

class NoMetricsSdk final : public IMetricsSdk {
    // Only activation throws; reports made without it are dropped silently.
    void Activate(const MetricsConfig&) override { ThrowUnavailable("The metrics service"); }
    void ReportEvent(const std::string&, const std::string&) override {}
    void ReportError(const std::string&, const std::string&) override {}
    void PauseSession() override {}
    void ResumeSession() override {}
    void SetUserProfileId(const std::string&) override {}
};

class NoPlatformAnalytics final : public IPlatformAnalytics {
    void SetLogLevel(LogLevel) override {}
    void LogEvent(const std::string&, std::span<const AnalyticsParameter>) override {}
    void SetUserId(const std::string&) override {}
};

class NoReviewClient final : public IReviewClient {
    // The error travels inside the flow, which keeps the interface's rule that failures are not
    // failed tasks.
    Task<ReviewFlow> RequestReviewFlow() override { co_return ReviewFlow{.error = ReviewErrorCode::StoreNotFound}; }
    Task<ReviewErrorCode> LaunchReviewFlow(ReviewFlow) override { co_return ReviewErrorCode::StoreNotFound; }
};

class NoInstallSource final : public IInstallSource {
    std::optional<std::string> InstallerPackageName() const override { return std::nullopt; }
    Task<InstallReferrer> RequestReferrer() override {
        co_return InstallReferrer{.responseCode = InstallReferrer::NOT_SUPPORTED};
    }
};

class NoVibration final : public IVibration {
    void Play(HapticPattern) override {}
};

// A plain `DeviceServices` starts with null pointers. This wrapper's initializer fills every
// member, so the shared set is complete from its first use.
struct InstalledServices {
    DeviceServices services{
        .appPlatform = std::make_shared<NoAppPlatform>(),
        .auth = std::make_shared<NoAuthService>(),
        .gameService = std::make_shared<NoGameService>(),
        .social = std::make_shared<NoSocialSdk>(),
        .metrics = std::make_shared<NoMetricsSdk>(),
        .platformAnalytics = std::make_shared<NoPlatformAnalytics>(),
        .notifications = std::make_shared<DesktopNotifications>(),
        .review = std::make_shared<NoReviewClient>(),
        .installSource = std::make_shared<NoInstallSource>(),
        .vibration = std::make_shared<NoVibration>(),
    };
};

}  // namespace

DeviceServices& DeviceServices::Current() {
    return Static<InstalledServices>().services;
}

}  // namespace Engine
