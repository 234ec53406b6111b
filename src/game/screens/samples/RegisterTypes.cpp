/*
 * Registers the sample layouts for reflection, after the dialog, settings, list and screen types
 * that the samples build on.
 */
#include "game/screens/samples/RegisterTypes.h"

#include "game/screens/dialog/RegisterTypes.h"
#include "game/screens/samples/ExamplePopup.h"
#include "game/screens/samples/ExampleScreen.h"
#include "game/screens/samples/ExampleWindow.h"
#include "game/screens/settings/RegisterTypes.h"
#include "infrastructure/ui/lists/RegisterTypes.h"
#include "infrastructure/ui/screens/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterSampleTypes() {
    RegisterDialogTypes();
    RegisterSettingsTypes();
    Infrastructure::RegisterUIListsTypes();
    Infrastructure::RegisterUIScreensTypes();
    // Only layouts are listed: the samples' args, widgets and screens carry no REFLECT. The string
    // at the end is the namespace of these types.
    TypeModule("Game")
        .Add<ExampleWidgetLayout, ExampleScrollItemLayout, ExampleScreenLayout, ExampleWindowLayout,
             ExamplePopupLayout>("GameUI");
}

}  // namespace GameUI
