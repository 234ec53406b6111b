#pragma once

#include <array>

#include "corvantis/events/DelayableAction.h"
#include "game/meta/remote/AuthInfo.h"

/// Makes the player known to the backend. Each flow runs by itself and ends in exactly one of the five events; one
/// that fails gives the empty record.
///
/// The events are raised in the next update of `EngineEventHandler` and keep no last value, so subscribe (with
/// `SubscribeScoped`) before starting a flow.
namespace GameMeta::AuthManager {

using SignInEvent = Corvantis::DelayableAction<AuthInfo>;

/// The authentication service is not to be had, as on a desktop. The game goes on with its offline model.
[[nodiscard]] Corvantis::DelayableAction<>& INITIALIZATION_FAILED();
[[nodiscard]] SignInEvent& SILENT_SIGN_IN_EVENT();
[[nodiscard]] SignInEvent& AUTHORIZED_SIGN_IN_EVENT();
[[nodiscard]] SignInEvent& ANON_SIGN_IN_EVENT();
[[nodiscard]] SignInEvent& OFFLINE_SIGN_IN_EVENT();
/// Those four.
[[nodiscard]] std::array<SignInEvent*, 4> SignInEvents();

/// Starts raising the events. Call it once, after the local game handler has been made.
void Initialize();
/// The outcome of the last initialization of the authentication service that a flow waited for.
[[nodiscard]] bool IsInitialized();

// These initialize the authentication service first; the offline one only with `useFirebase`.

void InitializeAuthenticationAndOfflineSignIn(bool useFirebase);
void InitializeAuthenticationAndAnonSignIn();
/// Through the game service, without its dialog.
void InitializeAuthenticationAndSilentSignIn();

// These rely on an earlier initialization.

void SignIn_Anon();
/// Shows the game service's dialog. Ends in `AUTHORIZED_SIGN_IN_EVENT`.
void SignIn_Google();
/// Signs in anonymously without contacting the backend.
void SignIn_Offline();
/// Records the outcome of an initialization, and after a successful one signs in offline.
void SignIn_Offline(bool isInitialized);

}  // namespace GameMeta::AuthManager
