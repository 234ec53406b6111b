/*
 * Makes the component classes of this folder known to reflection, after the engine's controls and
 * the UI roots they are used with.
 */
#include "infrastructure/ui/components/RegisterTypes.h"

#include "engine/ui/controls/RegisterTypes.h"
#include "infrastructure/ui/components/AutoDeactivation.h"
#include "infrastructure/ui/components/ColorKeeper.h"
#include "infrastructure/ui/components/CustomButton.h"
#include "infrastructure/ui/components/CustomRawImage.h"
#include "infrastructure/ui/components/EmptyGraphic.h"
#include "infrastructure/ui/components/GraphicGroup.h"
#include "infrastructure/ui/components/RadialLayoutGroup.h"
#include "infrastructure/ui/components/SafeAreaFitter.h"
#include "infrastructure/ui/components/ScrollRectShadow.h"
#include "infrastructure/ui/components/SortingOverrider.h"
#include "infrastructure/ui/roots/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterUIComponentsTypes() {
    Engine::RegisterUIControlsTypes();
    RegisterUIRootsTypes();
    // A component missing from this list is not registered here, even if it has a REFLECT of its
    // own. Each type named needs its header included above, and the engine and root types are
    // registered before it.
    TypeModule("Infrastructure")
        .Add<AutoDeactivation, ColorKeeper, CustomButton, CustomRawImage, EmptyGraphic, GraphicGroup, RadialLayoutGroup,
             SafeAreaFitter, ScrollRectShadow, SortingOverrider>("UI");
}

}  // namespace Infrastructure
