/*
 * Registers the scroll layout and its snapping add-on for reflection, once the control and layout
 * types that they rest on are registered.
 */
#include "infrastructure/ui/scroll/RegisterTypes.h"

#include "engine/ui/controls/RegisterTypes.h"
#include "engine/ui/controls/ScrollRect.h"
#include "infrastructure/ui/layouts/RegisterTypes.h"
#include "infrastructure/ui/scroll/FlickSnap.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterUIScrollTypes() {
    Engine::RegisterUIControlsTypes();
    RegisterUILayoutsTypes();
    TypeModule("Infrastructure").Add<UIScrollLayout, FlickSnap>("UI.Scroll");
}

}  // namespace Infrastructure
