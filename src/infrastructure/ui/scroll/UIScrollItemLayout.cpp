/*
 * Takes the template's name as the identifier once the content has loaded, replacing whatever the
 * field held before.
 */
#include "infrastructure/ui/scroll/UIScrollItemLayout.h"

#include "engine/ui/layout/LayoutElement.h"

namespace Infrastructure {

Engine::LayoutElement* UIScrollItemLayout::GetLayoutElement() const {
    return GetComponent<Engine::LayoutElement>();
}

void UIScrollItemLayout::OnContentLoaded() {
    UIBaseLayout::OnContentLoaded();
    cellIdentifier = Name();
}

}  // namespace Infrastructure
