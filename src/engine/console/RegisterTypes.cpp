/*
 * Registers the two console types with the "Engine" type module, right after the UI controls have
 * registered theirs, so that one call covers both.
 */
#include "engine/console/RegisterTypes.h"

#include "engine/console/DebugConsole.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/RegisterTypes.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Label.h"
#include "runtime/reflection/TypeOf.h"

namespace Engine {

void RegisterConsoleTypes() {
    RegisterUIControlsTypes();
    TypeModule("Engine").Add<DebugConsole, ConsolePage>("Engine");
}

}  // namespace Engine
