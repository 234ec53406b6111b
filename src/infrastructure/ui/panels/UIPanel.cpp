/*
 * Shows a panel with a record, and closes it through its close button or the back key. `Show`
 * leaves all typed work on the record to the subclass, through `AcceptsArgs`, `HoldsArgs` and
 * `StoreArgs`. The record goes back to its default when a closing ends with the panel inactive.
 */
#include "infrastructure/ui/panels/UIPanel.h"

#include <fmt/format.h>

namespace Infrastructure {

void UIPanel::InitializeWith(const LayoutEntry& layout) {
    _layoutEntry = &layout;
    UILayoutWidget::Initialize();
}

void UIPanel::Show(std::any args) {
    if (!args.has_value()) return SetActive(true);
    if (!AcceptsArgs(args)) {
        throw Exception(
            fmt::format("Passed null args ({}) to {} of type: [{}]", ArgsTypeName(), KindName(), WidgetTypeName()));
    }

    const bool wasActive = Active();
    // An equal record leaves an open panel alone, so no hook runs again.
    if (wasActive && HoldsArgs(args)) return;
    // Must come before `StoreArgs`: the hide hook reads the old record, and the end of a closing
    // resets the stored one, which would wipe the new.
    SetActive(false, /*immediate=*/true);
    StoreArgs(std::move(args));
    SetActive(true, /*immediate=*/wasActive);
}

bool UIPanel::GoBack() {
    if (!Active() || !HasLayout()) return false;
    if (GoBackWithin()) return true;
    const auto& close = dynamic_cast<UIPanelLayout&>(BaseLayout()).close;
    // The back key closes nothing that a click on the button could not close at this moment.
    if (!close || !close->GetSceneObject().ActiveInHierarchy() || !close->IsInteractable()) return false;
    OnCloseClicked();
    return true;
}

void UIPanel::OnLayoutInstalledInternal() {
    if (const auto& close = dynamic_cast<UIPanelLayout&>(BaseLayout()).close) {
        KeepWithLayout(close->Clicked.Subscribe(this, &UIPanel::OnCloseClicked));
    }
    // The layout may arrive after the panel became active, when `TakePresses` had no layout to act
    // on.
    TakePresses(Active());
    UIClosableRootWidget::OnLayoutInstalledInternal();
}

void UIPanel::SetActiveInternal(bool active, bool immediate) {
    TakePresses(active);
    UIClosableRootWidget::SetActiveInternal(active, immediate);
}

void UIPanel::TakePresses(bool take) {
    if (!HasLayout()) return;
    if (const auto& group = dynamic_cast<UIPanelLayout&>(BaseLayout()).canvasGroup) group->SetBlocksRaycasts(take);
}

void UIPanel::OnEndedClosingInternal() {
    // A closing also ends when a new opening interrupts it, and the record then belongs to that opening.
    if (!Active()) StoreArgs({});
    UIClosableRootWidget::OnEndedClosingInternal();
}

}  // namespace Infrastructure
