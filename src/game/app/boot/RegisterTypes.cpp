/*
 * Registers the types of the battle driver and the screen objects, then the `Bootstrap` component,
 * so that reflection knows them.
 */
#include "game/app/boot/RegisterTypes.h"

#include "game/app/boot/Bootstrap.h"
#include "game/battle/driver/RegisterTypes.h"
#include "game/legacy_ui/base/screens/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Game {

void RegisterBootTypes() {
    GameLogic::RegisterBattleDriverTypes();
    Generic::RegisterScreenObjectTypes();
    TypeModule("Game").Add<Bootstrap>("Game");
}

}  // namespace Game
