#pragma once

namespace GameMeta::FacebookAuth {

/// Starts the social SDK, where the device has one, and tells it that the game runs. Call it before the first scene.
void Initialize();

}  // namespace GameMeta::FacebookAuth
