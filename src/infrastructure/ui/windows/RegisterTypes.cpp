/*
 * Adds the window asset and the base window layout to reflection under "UI.Windows", once the
 * engine's controls and the roots have registered their own types.
 */
#include "infrastructure/ui/windows/RegisterTypes.h"

#include "engine/ui/controls/RegisterTypes.h"
#include "infrastructure/ui/roots/RegisterTypes.h"
#include "infrastructure/ui/windows/UIBaseWindowLayout.h"
#include "infrastructure/ui/windows/UIWindowEntry.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterUIWindowsTypes() {
    Engine::RegisterUIControlsTypes();
    RegisterUIRootsTypes();
    TypeModule("Infrastructure").Add<UIWindowAsset, UIBaseWindowLayout>("UI.Windows");
}

}  // namespace Infrastructure
