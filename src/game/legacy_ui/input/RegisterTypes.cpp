/*
 * Registers the button types, then the touch controls that can be instantiated; the abstract
 * GameJoyStick and TapInput are not in the list.
 */
#include "game/legacy_ui/input/RegisterTypes.h"

#include "game/legacy_ui/base/buttons/RegisterTypes.h"
#include "game/legacy_ui/input/MovableElement.h"
#include "game/legacy_ui/input/SquadControls.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterTouchInputTypes() {
    Generic::RegisterButtonTypes();
    TypeModule("Game").Add<MovementJoyStick, Game_TapInput, ActiveSpellInput, MovableElement>("GameUI");
}

}  // namespace GameUI
