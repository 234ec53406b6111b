#pragma once

#include <optional>
#include <string>

#include "engine/http/HttpMessage.h"
#include "game/meta/remote/AuthInfo.h"
#include "runtime/tasks/Task.h"

/// The account side of the backend. Nothing retries; a failed request is logged and shows in the record.
namespace GameMeta::RemoteUser {

/// The bearer token of the last successful sign-in. It lives in memory only.
[[nodiscard]] const std::optional<std::string>& CurrentToken();
/// Throws for one that cannot go into a header.
void SetCurrentToken(std::optional<std::string> token);
void SignMessageWithToken(Engine::HttpRequest& request);

/// Sets the two connection flags. When the backend cannot be reached in time it gives the empty record.
Task<AuthInfo> CheckConnection(AuthInfo authInfo);

/// Sends the pending events with the sign-in, and stores the model and the rules that come back. It takes the
/// `SyncGuard`. The model is committed with the carried lines of the `IRunningGame` in the service locator, if any,
/// which may refuse it. A record that is not authorized only has its connection checked.
Task<AuthInfo> SignIn_Firebase(AuthInfo authInfo);
/// Keeps `CurrentToken`.
Task<> SignOut_Firebase();

}  // namespace GameMeta::RemoteUser
