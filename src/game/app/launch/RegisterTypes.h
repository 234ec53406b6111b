#pragma once

namespace Game {

/// Every type that the game's content names.
void RegisterGameTypes();

}  // namespace Game
