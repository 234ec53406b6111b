/*
 * Signs in to the device's game service and uses that to sign in to Firebase. `SignIn`
 * authenticates, requests a server auth code, makes a credential from it and passes that to
 * `FirebaseAuth::SignIn`. Two helpers turn the game service's callbacks into tasks that it can
 * await. The `GoogleAuth` functions forward to one shared implementation.
 */
#include "game/meta/auth/GoogleAuth.h"

#include "engine/device/DeviceServices.h"
#include "game/meta/auth/FirebaseAuth.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"

namespace GameMeta {

using namespace Engine;

namespace {

// The one place that chooses the implementation; the `GoogleAuth` functions know only the
// interface.
IGoogleAuthImpl& Instance() {
    return Static<MobileGoogleAuthImpl>();
}

IGameService& Service() {
    return *DeviceServices::Current().gameService;
}

Task<SignInStatus> Authenticate(bool silent) {
    const TaskCompletionSource<SignInStatus> outcome;
    // Captured by copy, because the service may answer after this function has returned.
    const auto done = [outcome](SignInStatus status) { outcome.TrySetResult(status); };
    if (silent) {
        Service().AuthenticateSilently(done);
    } else {
        Service().AuthenticateManually(done);
    }
    return outcome.GetTask();
}

Task<std::string> RequestServerAuthCode() {
    const TaskCompletionSource<std::string> outcome;
    Service().RequestServerSideAccess(false, [outcome](std::string code) { outcome.TrySetResult(std::move(code)); });
    return outcome.GetTask();
}

}  // namespace

void MobileGoogleAuthImpl::Initialize() {
    Service().EnableDebugLog();
    Service().Activate();
}

Task<AuthInfo> MobileGoogleAuthImpl::SignIn(bool silent) {
    try {
        // Any other status ends the attempt before a code is requested.
        if (co_await Authenticate(silent) != SignInStatus::Success) co_return AuthInfo{};
        const std::string code = co_await RequestServerAuthCode();
        co_return co_await FirebaseAuth::SignIn(DeviceServices::Current().auth->CredentialFromAuthCode(code));
    } catch (const std::exception& error) {
        Log::Warning(error.what());
        co_return AuthInfo{};
    }
}

void GoogleAuth::Initialize() {
    Instance().Initialize();
}

Task<AuthInfo> GoogleAuth::SilentSignIn() {
    return Instance().SilentSignIn();
}

Task<AuthInfo> GoogleAuth::SignIn(bool silent) {
    return Instance().SignIn(silent);
}

}  // namespace GameMeta
