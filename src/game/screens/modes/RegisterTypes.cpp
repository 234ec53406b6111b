/*
 * Registers the layouts of the loading and battle screens after the types they rely on, and makes
 * the loading screen the default.
 */
#include "game/screens/modes/RegisterTypes.h"

#include "game/screens/common/RegisterTypes.h"
#include "game/screens/modes/HUD.h"
#include "game/screens/modes/Loading.h"
#include "infrastructure/ui/controls/RegisterTypes.h"
#include "infrastructure/ui/screens/DefaultScreenAttribute.h"
#include "infrastructure/ui/screens/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterModeScreenTypes() {
    RegisterScreenCommonTypes();
    Infrastructure::RegisterUIScreensTypes();
    Infrastructure::RegisterUIWidgetControlsTypes();
    TypeModule("Game").Add<LoadingLayout, HUDLayout>("GameUI");
    // Marks the screen class itself, whereas the registration above takes the layouts.
    Infrastructure::DefaultScreenAttribute::Mark<Loading>(/*autoShow=*/true);
}

}  // namespace GameUI
