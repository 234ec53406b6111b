/*
 * Registers the dialog's layout for reflection, after the infrastructure's popup and widget
 * control types. The popup class itself is not registered.
 */
#include "game/screens/dialog/RegisterTypes.h"

#include "game/screens/dialog/ContextDialogPopup.h"
#include "infrastructure/ui/controls/RegisterTypes.h"
#include "infrastructure/ui/popups/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterDialogTypes() {
    Infrastructure::RegisterUIPopupsTypes();
    Infrastructure::RegisterUIWidgetControlsTypes();
    TypeModule("Game").Add<ContextDialogLayout>("GameUI");
}

}  // namespace GameUI
