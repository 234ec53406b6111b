/*
 * Registers the reflected layouts of the squad screens for the type system, along with the shared
 * UI types that they build on.
 */
#include "game/screens/squad/RegisterTypes.h"

#include "game/screens/common/RegisterTypes.h"
#include "game/screens/squad/SquadSelectionWindow.h"
#include "game/screens/squad/SquadTab.h"
#include "game/screens/widgets/RegisterTypes.h"
#include "infrastructure/ui/components/RegisterTypes.h"
#include "infrastructure/ui/windows/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterSquadMenuTypes() {
    RegisterScreenCommonTypes();
    RegisterMenuWidgetTypes();
    Infrastructure::RegisterUIComponentsTypes();
    Infrastructure::RegisterUIWindowsTypes();
    // A new layout for these screens has to be added to this list, or this function leaves it
    // unregistered.
    TypeModule("Game")
        .Add<SquadSelectionScrollItemLayout, SquadSelectionWindowLayout, SquadSelectorWidgetLayout, SquadTabLayout,
             SquadToggleLayout>("GameUI");
}

}  // namespace GameUI
