#pragma once

#include <string>

/// Stands in for the authentication service that a desktop lacks, for work on a backend that runs on the same machine.
namespace GameMeta::FixedTokenSignIn {

/// From now on an anonymous sign-in succeeds, with this ID token. Signing in with an account stays unavailable.
void Install(std::string token);

}  // namespace GameMeta::FixedTokenSignIn
