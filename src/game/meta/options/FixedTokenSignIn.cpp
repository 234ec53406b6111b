/*
 * Replaces two device services so that an anonymous sign-in works with a token given in advance.
 * `Install` wraps the platform that is in place and swaps the authentication service for one that
 * hands out a single user, whose ID token is the given one. It has to run before anything fetches
 * the services for a sign-in.
 */
#include "game/meta/options/FixedTokenSignIn.h"

#include "engine/device/DeviceServices.h"
#include "engine/device/SignIn.h"

namespace GameMeta::FixedTokenSignIn {

using namespace Engine;

namespace {

class Platform final : public IAppPlatform {
public:
    explicit Platform(std::shared_ptr<IAppPlatform> real) : _real(std::move(real)) {}

    // Answers without asking the wrapped platform. The push token still comes from that one, so it
    // must be set before `Install`.
    Task<DependencyStatus> CheckAndFixDependencies() override { co_return DependencyStatus::Available; }
    Task<std::string> RequestPushToken() override { return _real->RequestPushToken(); }

private:
    std::shared_ptr<IAppPlatform> _real;
};

class User final : public IAuthUser {
public:
    explicit User(std::string token) : _token(std::move(token)) {}

    std::string UserId() const override { return "developer"; }
    bool IsAnonymous() const override { return true; }
    // The flag is ignored: each request gives the same token, which is never renewed.
    Task<std::string> RequestIdToken(bool) override { return TaskFromResult(_token); }

private:
    std::string _token;
};

class AuthService final : public IAuthService {
public:
    explicit AuthService(std::string token) : _user(std::make_shared<User>(std::move(token))) {}

    void Initialize() override {}
    Task<std::shared_ptr<IAuthUser>> SignInAnonymously() override { return TaskFromResult(_user); }
    // Not a coroutine, so it throws at the call itself, before there is a task to await.
    Task<std::shared_ptr<IAuthUser>> SignIn(AuthCredential) override { RefuseAccount(); }
    AuthCredential CredentialFromAuthCode(const std::string&) override { RefuseAccount(); }
    void SignOut() override {}

private:
    [[noreturn]] static void RefuseAccount() { throw NotSupportedException("The development sign-in is anonymous."); }

    std::shared_ptr<IAuthUser> _user;
};

}  // namespace

void Install(std::string token) {
    DeviceServices& services = DeviceServices::Current();
    services.appPlatform = std::make_shared<Platform>(services.appPlatform);
    services.auth = std::make_shared<AuthService>(std::move(token));
}

}  // namespace GameMeta::FixedTokenSignIn
