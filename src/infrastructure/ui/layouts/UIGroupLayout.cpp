/*
 * Settles where a group's elements go and which layout is their template, after the base has set
 * the rect that `parent` falls back to.
 */
#include "infrastructure/ui/layouts/UIGroupLayout.h"

namespace Infrastructure {

void UIGroupLayout::OnContentLoaded() {
    UIBaseLayout::OnContentLoaded();
    if (!parent) parent = rectTransform;
    if (!_template && parent->ChildCount() > 0) _template = parent->GetChild(0).GetComponent<UIBaseLayout>();
    if (_template && _template->GetTransform().IsChildOf(GetTransform())) _template->GetSceneObject().SetActive(false);
}

}  // namespace Infrastructure
