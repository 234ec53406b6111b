/*
 * Ties a widget to its layout and animator and carries out opening and closing. A layout is
 * installed first; after that, activation runs the began, shown and ended steps, either directly
 * or, with an animator, through the callbacks handed to Play. Every opening or closing takes a new
 * transition number, and the steps after a hook are skipped once a newer one has overtaken it. A
 * new layout or animator is brought to the current state without running those hooks.
 */
#include "infrastructure/ui/widgets/UILayoutWidget.h"

#include <fmt/format.h>

#include "infrastructure/ui/logging/GUIDebug.h"
#include "infrastructure/ui/widgets/BaseWidgetAnimator.h"
#include "runtime/tasks/Scheduler.h"

namespace Infrastructure {

UILayoutWidget::UILayoutWidget() = default;
UILayoutWidget::~UILayoutWidget() = default;

Engine::RectTransform* UILayoutWidget::Root() const {
    return _layout ? _layout->rectTransform.Get() : nullptr;
}

void UILayoutWidget::CheckLayoutKind(const UIBaseLayout& layout) const {
    if (AcceptsLayout(layout)) return;
    throw InvalidCastException(
        fmt::format("[ {} ] needs a [ {} ], which [ {} ] is not.", WidgetTypeName(), LayoutTypeName(), layout.Name()));
}

void UILayoutWidget::SetupLayout(UIBaseLayout* layout) {
    if (!layout || !layout->Exists()) {
        GUIDebug::LogError(fmt::format("Layout can't be null ({})", LayoutTypeName()), Root());
        return;
    }
    // Checked before the old layout is cleared, so a layout of the wrong kind throws and leaves
    // the widget as it was.
    CheckLayoutKind(*layout);

    ClearLayout();
    if (!_animator) OnSetupDefaultAnimator();
    _layout = layout;
    SetVisibleInternal(Active(), /*layoutClearing=*/false);
    OnLayoutInstalledInternal();

    // The default is only a fallback for when the widget has chosen no animator. The layout is
    // tested again because the install hook may have cleared it.
    if (!_animator && _layout && _layout->HasAnimations()) SetAnimator<DefaultWidgetAnimator>();
    // Does nothing if SetAnimator has just handed the same layout over, since SetupLayout then
    // returns false.
    HandLayoutToAnimator();
}

void UILayoutWidget::LayoutClearingInternal() {
    if (!_layout) return;
    // The hook runs while the layout, its subscriptions and the children are still in place.
    OnLayoutClearedInternal();
    _layoutSubscriptions.Clear();
    DisposeAndClearChildren();
    _layout = nullptr;
}

void UILayoutWidget::SetAnimator(std::shared_ptr<IWidgetAnimator> animator) {
    if (_animator) _animator->Dispose();
    // The old animator may be the one whose callback is running now, so it has to outlive this
    // call.
    UIFactory::KeepUntilEndOfFrame(std::exchange(_animator, std::move(animator)));
    if (_animator) _animator->Setup(*this);
    HandLayoutToAnimator();
}

void UILayoutWidget::HandLayoutToAnimator() {
    if (!_animator || !_layout || !_animator->SetupLayout(*_layout)) return;
    // Only the look is matched to the active state: without callbacks, neither the open flag nor
    // the opening and closing hooks are touched.
    _animator->Play(GetVisibleAnimationArgs(Active(), /*useCallback=*/false), /*immediate=*/true);
}

void UILayoutWidget::PlayAnimation(WidgetAnimationArgs args, bool immediate) {
    if (_animator) _animator->Play(std::move(args), immediate);
}

WidgetAnimationArgs UILayoutWidget::GetVisibleAnimationArgs(bool visible, bool useCallback) {
    const char* key = visible ? WidgetAnimationType::OPENING : WidgetAnimationType::CLOSING;
    if (!useCallback) return key;
    return {key,
            {this, visible ? &UILayoutWidget::OnBeganOpeningInternal : &UILayoutWidget::OnBeganClosingInternal},
            {this, visible ? &UILayoutWidget::OnEndedOpeningInternal : &UILayoutWidget::OnEndedClosingInternal}};
}

bool UILayoutWidget::ValidateLayout(std::string& msg) const {
    if (_layout) return true;
    msg =
        fmt::format("Need to assign layout before change state (active) [ {} ] (SetupLayout method)", WidgetTypeName());
    return false;
}

void UILayoutWidget::SetActiveInternal(bool active, bool immediate) {
    if (std::string msg; !ValidateLayout(msg)) {
        GUIDebug::LogError(msg);
    } else if (active) {
        OnActivatedInternal(immediate);
    } else {
        OnDeactivatedInternal(immediate);
    }
}

void UILayoutWidget::OnActivatedInternal(bool immediate) {
    if (!_layout) return;
    // If OnShow deactivates the widget during transition 5, the closing becomes 6, and the
    // remaining steps of 5 are skipped.
    const uint32_t transition = ++_transition;

    // A request to be the last sibling comes second and so wins over a stored index.
    if (_siblingIndex >= 0) _layout->rectTransform->SetSiblingIndex(_siblingIndex);
    if (UseSetAsLastSibling()) _layout->rectTransform->SetAsLastSibling();

    // Remembered now, because a hook may set or drop the animator. If Play was used, the ended
    // step belongs to its callback and must not run here as well.
    const bool hasAnimator = _animator != nullptr;
    if (hasAnimator) {
        _animator->Play(GetVisibleAnimationArgs(true), immediate);
    } else {
        OnBeganOpeningInternal();
        if (!IsOvertaken(transition)) SetVisibleInternal(true);
    }
    if (!IsOvertaken(transition)) SetActiveInHierarchyForChildren(true);
    if (!IsOvertaken(transition)) OnShow();
    if (!IsOvertaken(transition) && !hasAnimator) OnEndedOpeningInternal();
}

void UILayoutWidget::OnDeactivatedInternal(bool immediate) {
    if (!_layout) return;
    const uint32_t transition = ++_transition;

    OnHide();
    if (IsOvertaken(transition)) return;
    // The animator's callbacks do the rest, so the steps below are only for a widget without one.
    if (_animator) return _animator->Play(GetVisibleAnimationArgs(false), immediate);

    OnBeganClosingInternal();
    if (!IsOvertaken(transition)) SetVisibleInternal(false);
    if (!IsOvertaken(transition)) OnEndedClosingInternal();
}

void UILayoutWidget::OnEndedOpeningInternal() {
    _open = true;
    OnEndedOpening();
}

void UILayoutWidget::OnBeganClosingInternal() {
    _open = false;
    OnBeganClosing();
}

void UILayoutWidget::OnEndedClosingInternal() {
    const uint32_t transition = _transition;
    OnEndedClosing();
    // The children stay active through the closing, and also afterwards if the hook has opened the
    // widget again.
    if (!IsOvertaken(transition)) SetActiveInHierarchyForChildren(false);
}

void UILayoutWidget::SetVisibleInternal(bool visible, bool layoutClearing) {
    _visible = visible;
    if (!_layout) return;
    // Showing always reaches the object. Hiding is left out only while the layout is being cleared
    // and the widget clears layouts automatically; then just the flag changes.
    if (visible || !layoutClearing || !AutomaticLayoutClearingInternal()) OnUpdateVisibleInternal(visible);
}

void UILayoutWidget::OnUpdateVisibleInternal(bool value) {
    _layout->rectTransform->GetSceneObject().SetActive(value);
}

void UILayoutWidget::SetSiblingIndex(int siblingIndex) {
    _siblingIndex = siblingIndex;
    // A hidden widget only stores the index, and its next opening applies it.
    if (_visible && _layout && siblingIndex >= 0) _layout->rectTransform->SetSiblingIndex(siblingIndex);
}

Task<> UILayoutWidget::WaitUntilIsVisible() {
    return WaitUntil({this, &UILayoutWidget::Visible}, DisposeCancellationToken());
}

Task<> UILayoutWidget::WaitUntilIsNotVisible() {
    return WaitWhile({this, &UILayoutWidget::Visible}, DisposeCancellationToken());
}

void UILayoutWidget::OnDisposeInternal() {
    // The layout goes first, so dropping the animator finds none to hand over, and OnDispose runs
    // with neither.
    LayoutClearingInternal();
    SetAnimator(nullptr);
    OnDispose();
    UIWidget::OnDisposeInternal();
}

}  // namespace Infrastructure
