/*
 * Registers the reflected types of the level map and its window, after the common, widget and
 * window types that they build on.
 */
#include "game/screens/level_map/RegisterTypes.h"

#include "engine/render/draw2d/Sprite.h"
#include "game/screens/common/RegisterTypes.h"
#include "game/screens/level_map/LevelMapTab.h"
#include "game/screens/level_map/LevelWindow.h"
#include "game/screens/widgets/RegisterTypes.h"
#include "infrastructure/ui/windows/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterLevelMapTypes() {
    RegisterScreenCommonTypes();
    RegisterMenuWidgetTypes();
    Infrastructure::RegisterUIWindowsTypes();
    // `LevelPicture` is a component, not a layout, but `LevelWindowLayout` refers to it by handle.
    TypeModule("Game").Add<LevelMapScrollItemLayout, LevelMapTabLayout, LevelPicture, LevelWindowLayout>("GameUI");
}

}  // namespace GameUI
