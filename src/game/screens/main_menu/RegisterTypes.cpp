/*
 * Registers the menu's own layouts and everything its tabs, settings window and controls need, so
 * that one call covers the whole menu.
 */
#include "game/screens/main_menu/RegisterTypes.h"

#include "engine/render/draw2d/Sprite.h"
#include "game/screens/common/RegisterTypes.h"
#include "game/screens/level_map/RegisterTypes.h"
#include "game/screens/main_menu/MainMenu.h"
#include "game/screens/settings/RegisterTypes.h"
#include "game/screens/spells/RegisterTypes.h"
#include "game/screens/squad/RegisterTypes.h"
#include "infrastructure/ui/components/RegisterTypes.h"
#include "infrastructure/ui/controls/RegisterTypes.h"
#include "infrastructure/ui/screens/RegisterTypes.h"
#include "infrastructure/ui/windows/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterMainMenuTypes() {
    RegisterScreenCommonTypes();
    RegisterSettingsTypes();
    RegisterSquadMenuTypes();
    // This registers the common screen types and the window types as well, which are also
    // registered directly here. Registration functions therefore have to stand being called more
    // than once.
    RegisterLevelMapTypes();
    RegisterSpellScreenTypes();
    Infrastructure::RegisterUIComponentsTypes();
    Infrastructure::RegisterUIScreensTypes();
    Infrastructure::RegisterUIWidgetControlsTypes();
    Infrastructure::RegisterUIWindowsTypes();
    TypeModule("Game").Add<MainMenuLayout, MainMenuTabToggleLayout>("GameUI");
}

}  // namespace GameUI
