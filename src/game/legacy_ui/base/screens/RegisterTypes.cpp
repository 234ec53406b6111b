/*
 * Adds the screen root and the loading panel to the reflected types of the "Game" module, after
 * registering the button types.
 */
#include "game/legacy_ui/base/screens/RegisterTypes.h"

#include "game/legacy_ui/base/buttons/RegisterTypes.h"
#include "game/legacy_ui/base/screens/LoadingPanel.h"
#include "game/legacy_ui/base/screens/ScreenRoot.h"
#include "runtime/reflection/TypeOf.h"

namespace Generic {

void RegisterScreenObjectTypes() {
    RegisterButtonTypes();
    TypeModule("Game").Add<ScreenRoot>("Generic.UI.Screens").Add<LoadingPanel>("Generic.UI.Helpers");
}

}  // namespace Generic
