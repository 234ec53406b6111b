/*
 * Registers the screen root and the loading panel with reflection, after the button types and all
 * that those bring in.
 */
#include "game/ui/screens/RegisterTypes.h"

#include "game/ui/buttons/RegisterTypes.h"
#include "game/ui/screens/LoadingPanel.h"
#include "game/ui/screens/ScreenRoot.h"
#include "runtime/reflection/TypeOf.h"

namespace Generic {

void RegisterScreenObjectTypes() {
    RegisterButtonTypes();
    TypeModule("Game").Add<ScreenRoot>("Generic.UI.Screens").Add<LoadingPanel>("Generic.UI.Helpers");
}

}  // namespace Generic
