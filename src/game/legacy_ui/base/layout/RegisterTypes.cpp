/*
 * Registers the layout components with reflection in three groups of the "Game" module, after the
 * engine and camera types that they work with.
 */
#include "game/legacy_ui/base/layout/RegisterTypes.h"

#include "engine/ui/graphics/RegisterTypes.h"
#include "engine/ui/layout/RegisterTypes.h"
#include "game/legacy_ui/base/layout/CanvasHelper.h"
#include "game/legacy_ui/base/layout/CircleLayout.h"
#include "game/legacy_ui/base/layout/GridLayoutHelper.h"
#include "game/legacy_ui/base/layout/ParentFitterHelper.h"
#include "game/legacy_ui/base/layout/RelativeRectSizeHelper.h"
#include "game/legacy_ui/base/layout/ScreenAreaHelper.h"
#include "game/legacy_ui/base/layout/SlicedImageHelper.h"
#include "infrastructure/cameras/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Generic {

void RegisterLayoutHelperTypes() {
    // These calls come before the components that rely on them: `GridLayoutHelper` has a reflected
    // field for a grid layout group, and `CanvasHelper` waits for the canvas camera.
    Engine::RegisterUIGraphicsTypes();
    Engine::RegisterUILayoutTypes();
    Infrastructure::RegisterCameraTypes();
    // `CircleLayoutElement` is registered beside `CircleLayout`, which looks it up on its children
    // and has no field for it.
    TypeModule("Game")
        .Add<CanvasHelper, ParentFitterHelper, RelativeRectSizeHelper, SlicedImageHelper>("Generic.UI.Helpers")
        .Add<CircleLayout, CircleLayoutElement, GridLayoutHelper>("Generic.UI.Helpers.Layout")
        .Add<FullSafeAreaHelper, FullScreenAreaHelper>("Generic.UI.Helpers.ScreenArea");
}

}  // namespace Generic
