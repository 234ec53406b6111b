/*
 * Registers the core UI types first and then the layout components with the type module "Engine",
 * where the linear and grid groups go by the short names "Row", "Column" and "Grid" instead of
 * their class names.
 */
#include "engine/ui/layout/RegisterTypes.h"

#include "engine/ui/core/RegisterTypes.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "runtime/reflection/TypeOf.h"

namespace Engine {

void RegisterUILayoutTypes() {
    RegisterUICoreTypes();
    TypeModule("Engine")
        .Add<AspectRatioFitter, ContentSizeFitter, LayoutElement>("Engine")
        .AddAs<HorizontalLayoutGroup>("Row")
        .AddAs<VerticalLayoutGroup>("Column")
        .AddAs<GridLayoutGroup>("Grid");
}

}  // namespace Engine
