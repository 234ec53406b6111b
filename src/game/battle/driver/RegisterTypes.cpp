/*
 * Registers the two driver components for reflection in the "Game" module, after the battle types
 * that `RegisterBattleTypes` brings in.
 */
#include "game/battle/driver/RegisterTypes.h"

#include "game/battle/driver/GameInitializer.h"
#include "game/battle/driver/GameRuntime.h"
#include "game/battle/world/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameLogic {

void RegisterBattleDriverTypes() {
    RegisterBattleTypes();
    TypeModule("Game").Add<GameInitializer, GameRuntime>("GameLogic.GameHandlers");
}

}  // namespace GameLogic
