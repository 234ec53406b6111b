/*
 * Registers the screen asset and the base screen layout for reflection, after the control and root
 * types, so one call brings in what screens build on.
 */
#include "infrastructure/ui/screens/RegisterTypes.h"

#include "engine/ui/controls/RegisterTypes.h"
#include "infrastructure/ui/roots/RegisterTypes.h"
#include "infrastructure/ui/screens/UIBaseScreenLayout.h"
#include "infrastructure/ui/screens/UIScreenEntry.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterUIScreensTypes() {
    Engine::RegisterUIControlsTypes();
    RegisterUIRootsTypes();
    TypeModule("Infrastructure").Add<UIScreenAsset, UIBaseScreenLayout>("UI.Screens");
}

}  // namespace Infrastructure
