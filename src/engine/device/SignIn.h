#pragma once

#include <memory>
#include <string>

#include "runtime/core/Delegate.h"
#include "runtime/core/Enum.h"
#include "runtime/reflection/Json.h"
#include "runtime/tasks/Task.h"

namespace Engine {

enum class DependencyStatus { Available, UnavailableNotConfigured, UnavailableOther };
REFLECT_ENUM(DependencyStatus, Available, UnavailableNotConfigured, UnavailableOther)

/// The SDK that authentication, one of the analytics services and push messages are parts of.
class IAppPlatform {
public:
    virtual ~IAppPlatform() = default;

    /// Callers go through `FirebaseSDK`, which runs it only once.
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    /// The token under which this device receives push messages.
    virtual Task<std::string> RequestPushToken() = 0;
};

class IAuthUser {
public:
    virtual ~IAuthUser() = default;

    [[nodiscard]] virtual std::string UserId() const = 0;
    [[nodiscard]] virtual bool IsAnonymous() const = 0;
    virtual Task<std::string> RequestIdToken(bool forceRefresh) = 0;
};

/// Proof of identity from another service.
struct AuthCredential {
    std::string secret;
};

/// The cloud service that tells the backend who the player is. A failed sign-in is a failed task.
class IAuthService {
public:
    virtual ~IAuthService() = default;

    /// Call it once the dependencies are available.
    virtual void Initialize() = 0;
    virtual Task<std::shared_ptr<IAuthUser>> SignInAnonymously() = 0;
    virtual Task<std::shared_ptr<IAuthUser>> SignIn(AuthCredential credential) = 0;
    [[nodiscard]] virtual AuthCredential CredentialFromAuthCode(const std::string& serverAuthCode) = 0;
    virtual void SignOut() = 0;
};

enum class SignInStatus { Success, InternalError, Cancelled };

/// The player's account with the platform's game service.
class IGameService {
public:
    virtual ~IGameService() = default;

    virtual void EnableDebugLog() = 0;
    virtual void Activate() = 0;
    virtual void AuthenticateSilently(ActionOf<SignInStatus> done) = 0;
    /// Shows the service's own dialog.
    virtual void AuthenticateManually(ActionOf<SignInStatus> done) = 0;
    /// Reports the server auth code.
    virtual void RequestServerSideAccess(bool forceRefresh, ActionOf<std::string> done) = 0;
};

/// The social network's SDK, which also takes app events.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    /// False where the device has no such SDK, and initializing it is pointless.
    [[nodiscard]] virtual bool IsSupported() const = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    /// `done` runs whether or not it went well; ask `IsInitialized` then.
    virtual void Initialize(Action done) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, const Json::Object& parameters) = 0;
};

}  // namespace Engine
