#pragma once

#include "corvantis/events/ActionContainer.h"
#include "engine/device/SignIn.h"
#include "game/meta/remote/AuthInfo.h"

/// The device's authentication service. No task fails: a failure is logged and gives false or the empty record.
namespace GameMeta::FirebaseAuth {

/// Raised at the end of each attempt to initialize, whatever its outcome. A late subscriber is called at once.
[[nodiscard]] Corvantis::ActionContainer<>& InitializeEndEvent();

/// Whether the service is ready. Either way, and also when it already was, the callback runs in the next late update.
Task<bool> InitializeAsync(Action onInitializationCallback = {});

Task<AuthInfo> SignInAnonymously();
Task<AuthInfo> SignIn(Engine::AuthCredential credential);
void SignOut();

}  // namespace GameMeta::FirebaseAuth
