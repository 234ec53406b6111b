/*
 * Registers the layout of the version line for reflection, after the infrastructure's assigner and
 * tab types. The widget itself is not registered, only its layout.
 */
#include "game/screens/common/RegisterTypes.h"

#include "engine/ui/graphics/Label.h"
#include "game/screens/common/VersionWidget.h"
#include "infrastructure/ui/assigners/RegisterTypes.h"
#include "infrastructure/ui/tabs/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterScreenCommonTypes() {
    Infrastructure::RegisterUIAssignersTypes();
    Infrastructure::RegisterUITabsTypes();
    TypeModule("Game").Add<VersionWidgetLayout>("GameUI");
}

}  // namespace GameUI
