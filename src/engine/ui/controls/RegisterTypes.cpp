/*
 * Registers the control types for reflection under "Engine", after the types of the graphics and
 * layout libraries, so that a single call at startup covers all three.
 */
#include "engine/ui/controls/RegisterTypes.h"

#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/SnapPager.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RegisterTypes.h"
#include "engine/ui/layout/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Engine {

void RegisterUIControlsTypes() {
    RegisterUIGraphicsTypes();
    RegisterUILayoutTypes();
    TypeModule("Engine").Add<Button, Dropdown, InputField, Scrollbar, ScrollRect, Slider, SnapPager, Toggle>("Engine");
}

}  // namespace Engine
