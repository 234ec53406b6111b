/*
 * Brings up the Firebase authentication service and turns its users into `AuthInfo` records.
 * `InitializeAsync` makes an attempt at each call until one has succeeded, and raises the end
 * event after each attempt. Both ways to sign in share `SignInWith`, which awaits the user and has
 * `GetUserInfo` collect the token and the ids. Neither initializes the service, so
 * `InitializeAsync` has to come first. Errors are logged here rather than passed on, so callers
 * must look at the result.
 */
#include "game/meta/auth/FirebaseAuth.h"

#include "corvantis/encryption/AesEncryptionExt.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/FirebaseSDK.h"
#include "engine/platform/Application.h"
#include "game/meta/remote/BackendSettings.h"
#include "generic/events/EngineEventHandler.h"
#include "runtime/core/Log.h"
#include "runtime/core/Text.h"

namespace GameMeta::FirebaseAuth {

using namespace Corvantis;
using namespace Engine;

namespace {

struct Initialization {
    bool isInitialized = false;
    ActionContainer<> endEvent{true};
};

IAuthService& Service() {
    return *DeviceServices::Current().auth;
}

Task<> TryInitialize() {
    try {
        const DependencyStatus status = co_await FirebaseSDK::CheckAndFixDependenciesAsync();
        if (status != DependencyStatus::Available) {
            Log::Warning(Text::Format("Could not resolve all Firebase dependencies: {0}", status));
            // The flag stays false, so the next `InitializeAsync` tries again.
            co_return;
        }
        Service().Initialize();
        // Set only once the service's own initialization has returned; if that throws, the flag
        // stays false.
        Static<Initialization>().isInitialized = true;
        Log::Warning("Firebase initialized!");
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

Aes CreateDeviceIdCipher() {
    // The length of an AES-256 key. Keys of 16 or 24 bytes, which AES also knows, are refused.
    constexpr size_t KEY_BYTES = 32;
    try {
        Aes aes = AesParameters::CreateAes(BackendSettings::Current().deviceIdEncryptionKey);
        // A key of another length falls through to the same exception as one that cannot be
        // parsed.
        if (aes.Key().size() == KEY_BYTES) return aes;
    } catch (const std::exception&) {
        // One message serves every fault, and it never quotes the key.
    }
    throw FormatException("The device-id key is not set, or is not 32 bytes as Base64.");
}

Task<AuthInfo> GetUserInfo(std::shared_ptr<IAuthUser> user) {
    // Comes first, so a bad key ends the sign-in before a token is requested. That holds for a
    // user with a credential too, although only the anonymous record carries the encrypted id.
    const Aes cipher = CreateDeviceIdCipher();
    const std::string anonId =
        AesEncryptionExt::EncryptStringToString(cipher, co_await Application::DeviceIdentifier());
    const std::string token = co_await Require(user, "user").RequestIdToken(false);
    // An anonymous user is known to analytics by the encrypted device id, any other by the
    // service's user id, with `anonId` left empty.
    if (user->IsAnonymous()) co_return AuthInfo{.firebaseToken = token, .analyticsUserId = anonId, .anonId = anonId};
    co_return AuthInfo{.firebaseToken = token, .analyticsUserId = user->UserId()};
}

/// Anonymously when there is no credential.
Task<AuthInfo> SignInWith(std::optional<AuthCredential> credential) {
    try {
        const auto signIn = credential ? Service().SignIn(*credential) : Service().SignInAnonymously();
        // Awaited here instead of handing the task on, so that a failure in `GetUserInfo` also
        // ends in the catch below.
        co_return co_await GetUserInfo(co_await signIn);
    } catch (const std::exception& error) {
        Log::Warning(error.what());
        co_return AuthInfo{};
    }
}

}  // namespace

ActionContainer<>& InitializeEndEvent() {
    return Static<Initialization>().endEvent;
}

Task<bool> InitializeAsync(Action onInitializationCallback) {
    if (!Static<Initialization>().isInitialized) {
        co_await TryInitialize();
        // A listener's failure must not keep the sign-in from going on.
        Log::Catching([] { InitializeEndEvent().Invoke(&InitializeEndEvent()); });
    }
    if (onInitializationCallback) {
        Generic::EngineEventHandler::LateExecuteOnceEvent().Add(std::move(onInitializationCallback));
    }
    // Read anew, because `TryInitialize` reports its outcome through this flag alone.
    co_return Static<Initialization>().isInitialized;
}

Task<AuthInfo> SignInAnonymously() {
    return SignInWith(std::nullopt);
}

Task<AuthInfo> SignIn(AuthCredential credential) {
    return SignInWith(std::move(credential));
}

void SignOut() {
    Service().SignOut();
}

}  // namespace GameMeta::FirebaseAuth
