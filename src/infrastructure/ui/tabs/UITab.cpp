/*
 * Binds a tab to its content entry and group, and shows or hides it through the widget's active
 * state.
 */
#include "infrastructure/ui/tabs/UITab.h"

#include "infrastructure/ui/tabs/DefaultTabAnimator.h"
#include "infrastructure/ui/tabs/UITabEntry.h"

namespace Infrastructure {

void UIBaseTab::Initialize() {
    if (!HasLayout()) throw Exception(INITIALIZE_EXCEPTION);
    OnInitialized();
}

void UIBaseTab::Initialize(const UITabEntry& entry, ITabGroup& group) {
    _entry = &entry;
    _group = &group;
    OnInitialized();
}

void UIBaseTab::Show(bool immediate) {
    SetActive(false, /*immediate=*/true);
    SetActive(true, immediate);
}

const LayoutEntry& UIBaseTab::GetLayoutEntry() const {
    // Static because a reference to it is returned.
    static const LayoutEntry none{.autoDestroyDelayMs = 0};
    return _entry ? _entry->layout : none;
}

Engine::RectTransform* UIBaseTab::GetRectTransform() const {
    // The group's root comes first. Otherwise the layout stays under its present parent, and the
    // result is null if that is no `RectTransform`.
    if (Engine::RectTransform* root = _group ? _group->TryGetRoot() : nullptr) return root;
    return dynamic_cast<Engine::RectTransform*>(BaseLayout().rectTransform->Parent());
}

void UIBaseTab::OnSetupDefaultAnimator() {
    SetAnimator<DefaultTabAnimator>();
}

}  // namespace Infrastructure
