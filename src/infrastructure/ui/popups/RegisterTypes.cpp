/*
 * Registers the popup's content asset and base layout for reflection, once the modules of controls
 * and roots, which they build on, have registered theirs.
 */
#include "infrastructure/ui/popups/RegisterTypes.h"

#include "engine/ui/controls/RegisterTypes.h"
#include "infrastructure/ui/popups/UIBasePopupLayout.h"
#include "infrastructure/ui/popups/UIPopupEntry.h"
#include "infrastructure/ui/roots/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterUIPopupsTypes() {
    Engine::RegisterUIControlsTypes();
    RegisterUIRootsTypes();
    TypeModule("Infrastructure").Add<UIPopupAsset, UIBasePopupLayout>("UI.Popups");
}

}  // namespace Infrastructure
