/*
 * Registers the layout type of a scroll grid's items, after the scroll and control types, which
 * the same call registers too.
 */
#include "infrastructure/ui/lists/RegisterTypes.h"

#include "infrastructure/ui/controls/RegisterTypes.h"
#include "infrastructure/ui/lists/UIScrollGridItemLayout.h"
#include "infrastructure/ui/scroll/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {

void RegisterUIListsTypes() {
    RegisterUIScrollTypes();
    RegisterUIWidgetControlsTypes();
    TypeModule("Infrastructure").Add<UIScrollGridItemLayout>("UI.Scroll");
}

}  // namespace Infrastructure
