/*
 * Registers the console's types, then the cheat boot task, and at last the commands of all three
 * groups with the console.
 */
#include "game/app/cheats/RegisterTypes.h"

#include "engine/console/RegisterTypes.h"
#include "game/app/cheats/Cheats.h"
#include "game/app/cheats/CheatsBootTask.h"
#include "runtime/reflection/TypeOf.h"

namespace Game {

void RegisterCheatTypes() {
    Engine::RegisterConsoleTypes();
    TypeModule("Game").Add<CheatsBootTask>("Game.App.BootTask");
    Cheats::AddBattleCommands();
    Cheats::AddResourceCommands();
    Cheats::AddAppCommands();
}

}  // namespace Game
