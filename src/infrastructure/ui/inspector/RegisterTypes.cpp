/*
 * Registers the inspector's layout for reflection in the group "UI", once the camera types and the
 * widget control types are registered.
 */
#include "infrastructure/ui/inspector/RegisterTypes.h"

#include "infrastructure/cameras/RegisterTypes.h"
#include "infrastructure/ui/controls/RegisterTypes.h"
#include "infrastructure/ui/inspector/UIObjectInspectorLayout.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterUIInspectorTypes() {
    RegisterCameraTypes();
    RegisterUIWidgetControlsTypes();
    TypeModule("Infrastructure").Add<UIObjectInspectorLayout>("UI");
}

}  // namespace Infrastructure
