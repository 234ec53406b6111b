/*
 * Makes the layouts of the standard widgets known to reflection, after the engine's controls and
 * the assigners.
 */
#include "infrastructure/ui/controls/RegisterTypes.h"

#include "engine/ui/controls/RegisterTypes.h"
#include "infrastructure/ui/assigners/RegisterTypes.h"
#include "infrastructure/ui/controls/JoystickWidget.h"
#include "infrastructure/ui/controls/UIBackground.h"
#include "infrastructure/ui/controls/UIDropdownWidget.h"
#include "infrastructure/ui/controls/UIInputFieldWidget.h"
#include "infrastructure/ui/controls/UILabeledButton.h"
#include "infrastructure/ui/controls/UIProgressBar.h"
#include "infrastructure/ui/controls/UISpinner.h"
#include "infrastructure/ui/controls/UIToggleGroupLayout.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterUIWidgetControlsTypes() {
    Engine::RegisterUIControlsTypes();
    RegisterUIAssignersTypes();
    // For the joystick and the background, the layout is what carries the REFLECT and is listed,
    // not the widget that drives it. A new layout needs its header above and its name in this
    // list.
    TypeModule("Infrastructure")
        .Add<JoystickWidgetLayout, UIBackgroundLayout, UIDropdownWidgetLayout, UIInputFieldWidgetLayout,
             UILabeledButton, UIProgressBarLayout, UISpinnerLayout, UIToggleButton, UIToggleGroupLayout>("UI");
}

}  // namespace Infrastructure
