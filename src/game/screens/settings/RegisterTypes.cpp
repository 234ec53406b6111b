/*
 * Makes the settings screen's layouts known to reflection: it calls the registrations for the
 * common screen parts, the controls and the windows, then adds its own two layouts to the "Game"
 * module.
 */
#include "game/screens/settings/RegisterTypes.h"

#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/screens/common/RegisterTypes.h"
#include "game/screens/common/VersionWidget.h"
#include "game/screens/settings/AudioMixerWidget.h"
#include "game/screens/settings/SettingsWindow.h"
#include "infrastructure/ui/controls/RegisterTypes.h"
#include "infrastructure/ui/controls/UILabeledButton.h"
#include "infrastructure/ui/layouts/UIGroupLayout.h"
#include "infrastructure/ui/windows/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterSettingsTypes() {
    RegisterScreenCommonTypes();
    Infrastructure::RegisterUIWidgetControlsTypes();
    Infrastructure::RegisterUIWindowsTypes();
    // Lists layouts alone, not the window or widget classes that use them.
    TypeModule("Game").Add<SettingsWindowLayout, AudioMixerWidgetLayout>("GameUI");
}

}  // namespace GameUI
