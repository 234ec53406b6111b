/*
 * Registers the tab asset and the base tab layout for reflection, after the types of the UI
 * controls and roots have been registered.
 */
#include "infrastructure/ui/tabs/RegisterTypes.h"

#include "engine/ui/controls/RegisterTypes.h"
#include "infrastructure/ui/roots/RegisterTypes.h"
#include "infrastructure/ui/tabs/UIBaseTabLayout.h"
#include "infrastructure/ui/tabs/UITabEntry.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterUITabsTypes() {
    Engine::RegisterUIControlsTypes();
    RegisterUIRootsTypes();
    TypeModule("Infrastructure").Add<UITabAsset, UIBaseTabLayout>("UI.Tabs");
}

}  // namespace Infrastructure
