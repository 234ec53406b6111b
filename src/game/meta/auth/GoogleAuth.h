#pragma once

#include "game/meta/remote/AuthInfo.h"
#include "runtime/tasks/Task.h"

namespace GameMeta {

/// Signs in to the platform's game service, and with that to the authentication service.
class IGoogleAuthImpl {
public:
    virtual ~IGoogleAuthImpl() = default;

    virtual void Initialize() = 0;
    virtual Task<AuthInfo> SilentSignIn() = 0;
    /// Unless `silent`, the service shows its dialog.
    virtual Task<AuthInfo> SignIn(bool silent) = 0;
};

/// Goes through the device's game service. A failure is logged, a refusal is not; both give the empty record.
class MobileGoogleAuthImpl final : public IGoogleAuthImpl {
public:
    void Initialize() override;
    Task<AuthInfo> SilentSignIn() override { return SignIn(true); }
    Task<AuthInfo> SignIn(bool silent) override;
};

/// For a build without a game service: every call throws.
class NotImplementedGoogleAuthImpl final : public IGoogleAuthImpl {
public:
    void Initialize() override { throw NotSupportedException(); }
    Task<AuthInfo> SilentSignIn() override { throw NotSupportedException(); }
    Task<AuthInfo> SignIn(bool) override { throw NotSupportedException(); }
};

/// The implementation in use.
namespace GoogleAuth {

void Initialize();
Task<AuthInfo> SilentSignIn();
Task<AuthInfo> SignIn(bool silent);

}  // namespace GoogleAuth
}  // namespace GameMeta
