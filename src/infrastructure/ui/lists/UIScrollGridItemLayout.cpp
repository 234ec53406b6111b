/*
 * Collects a row's slots when its content loads, skipping the row itself, since that is an item
 * layout too.
 */
#include "infrastructure/ui/lists/UIScrollGridItemLayout.h"

namespace Infrastructure {

void UIScrollGridItemLayout::OnContentLoaded() {
    UIScrollItemLayout::OnContentLoaded();
    if (!items.empty()) return;
    for (UIScrollItemLayout* layout : GetComponentsInChildren<UIScrollItemLayout>(/*includeInactive=*/true)) {
        if (layout != this) items.emplace_back(layout);
    }
}

}  // namespace Infrastructure
