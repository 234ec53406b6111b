/*
 * Keeps a toggle's stored state and its look together. `Toggle` stores the state, plays the
 * sequence for it and then raises the event. A click toggles before the base class handles it,
 * unless there is an override action or the record turns that off. `ShowButton` plays the present
 * state at once and raises nothing.
 */
#include "infrastructure/ui/controls/UIToggleWidget.h"

namespace Infrastructure {

using WidgetAnimationType::TOGGLE_DISABLING;
using WidgetAnimationType::TOGGLE_ENABLING;

void DefaultToggleWidgetAnimator::OnFill(SequenceCreators& keyToSequenceCreator) {
    keyToSequenceCreator[TOGGLE_ENABLING] = [this] { return Layout().onSequence.Build(); };
    keyToSequenceCreator[TOGGLE_DISABLING] = [this] { return Layout().offSequence.Build(); };
}

void UIBaseToggleWidget::OnSetupDefaultAnimator() {
    SetAnimator<DefaultToggleWidgetAnimator>();
}

void UIBaseToggleWidget::Toggle(bool isOn, bool immediate) {
    if (!immediate && isOn == IsOn()) return;
    // Stored first, since `PlayState` picks the sequence by `IsOn`.
    StoreIsOn(isOn);
    PlayState(immediate);
    Toggled.Invoke(*this, isOn);
}

void UIBaseToggleWidget::ShowButton() {
    PlayState(/*immediate=*/true);
    UIBaseButtonWidget::ShowButton();
}

void UIBaseToggleWidget::OnClicked() {
    if (!HasOverrideAction() && AutoToggleOnClick()) Toggle(!IsOn());
    UIBaseButtonWidget::OnClicked();
}

void UIBaseToggleWidget::PlayState(bool immediate) {
    PlayAnimation(IsOn() ? TOGGLE_ENABLING : TOGGLE_DISABLING, immediate);
}

}  // namespace Infrastructure
