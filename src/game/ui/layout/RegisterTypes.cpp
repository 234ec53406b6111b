/*
 * Registers the layout helpers with reflection in three groups: general helpers, layouts and
 * screen areas. The engine's graphics and layout types and the camera types come first.
 */
#include "game/ui/layout/RegisterTypes.h"

#include "engine/ui/graphics/RegisterTypes.h"
#include "engine/ui/layout/RegisterTypes.h"
#include "game/ui/layout/CanvasHelper.h"
#include "game/ui/layout/CircleLayout.h"
#include "game/ui/layout/GridLayoutHelper.h"
#include "game/ui/layout/ParentFitterHelper.h"
#include "game/ui/layout/RelativeRectSizeHelper.h"
#include "game/ui/layout/ScreenAreaHelper.h"
#include "game/ui/layout/SlicedImageHelper.h"
#include "infrastructure/cameras/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Generic {

void RegisterLayoutHelperTypes() {
    // Each group names the registrations it needs itself, even those another caller also makes, so
    // it can be called alone.
    Engine::RegisterUIGraphicsTypes();
    Engine::RegisterUILayoutTypes();
    Infrastructure::RegisterCameraTypes();
    TypeModule("Game")
        .Add<CanvasHelper, ParentFitterHelper, RelativeRectSizeHelper, SlicedImageHelper>("Generic.UI.Helpers")
        .Add<CircleLayout, CircleLayoutElement, GridLayoutHelper>("Generic.UI.Helpers.Layout")
        .Add<FullSafeAreaHelper, FullScreenAreaHelper>("Generic.UI.Helpers.ScreenArea");
}

}  // namespace Generic
