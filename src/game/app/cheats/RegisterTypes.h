#pragma once

namespace Game {

/// The console, its boot task and the game's commands.
void RegisterCheatTypes();

}  // namespace Game
