#pragma once

/// Each adds its share of the developer commands to the console.
namespace Game::Cheats {

/// Outside a battle these fail before they change anything.
void AddBattleCommands();
void AddResourceCommands();
void AddAppCommands();

}  // namespace Game::Cheats
