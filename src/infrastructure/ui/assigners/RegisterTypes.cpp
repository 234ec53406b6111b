/*
 * Registers the layout types first and then LocalizeText, which derives from one of the layout
 * classes, in the UI group.
 */
#include "infrastructure/ui/assigners/RegisterTypes.h"

#include "infrastructure/ui/assigners/LocalizeText.h"
#include "infrastructure/ui/layouts/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterUIAssignersTypes() {
    RegisterUILayoutsTypes();
    TypeModule("Infrastructure").Add<LocalizeText>("UI");
}

}  // namespace Infrastructure
