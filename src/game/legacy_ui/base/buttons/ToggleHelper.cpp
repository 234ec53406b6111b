/*
 * Changes a toggle's value by click, submit or code, and lets the group correct it before the
 * highlight and the listeners learn of it. Enabling joins the group and disabling leaves it.
 */
#include "game/legacy_ui/base/buttons/ToggleHelper.h"

#include "game/legacy_ui/base/buttons/ToggleGroupHelper.h"

namespace Generic {

void ToggleHelper::SetIsOn(bool isOn, bool notify) {
    if (_isOn == isOn) return;
    // Set before the group is asked, because the group counts this toggle among those that are on.
    _isOn = isOn;
    // This may turn the value back to true, so the lines below use _isOn and not the argument.
    ObeyGroup(notify);
    RefreshHighlight();
    if (notify) OnValueChanged.Invoke(_isOn);
}

void ToggleHelper::SetGroup(ToggleGroupHelper* group) {
    LeaveGroup();
    _group = group;
    JoinGroup();
    RefreshHighlight();
}

void ToggleHelper::OnPointerClick(const Engine::PointerEventData& event) {
    if (event.IsPrimary()) OnSubmit();
}

void ToggleHelper::OnSubmit() {
    if (IsUsable()) SetIsOn(!_isOn);
}

void ToggleHelper::OnEnable() {
    Selectable::OnEnable();
    SetGroup(_group);
}

void ToggleHelper::OnDisable() {
    LeaveGroup();
    Selectable::OnDisable();
}

void ToggleHelper::OnDestroy() {
    if (_group) _group->EnsureValidState();
}

void ToggleHelper::JoinGroup() {
    if (!_group || !IsActiveAndEnabled()) return;
    _group->RegisterToggle(*this);
    // A toggle that joins while it is on switches off the one that was on before.
    if (_isOn) _group->NotifyToggleOn(this);
}

void ToggleHelper::LeaveGroup() {
    if (_group) _group->UnregisterToggle(*this);
}

void ToggleHelper::ObeyGroup(bool notify) {
    if (!_group || !_group->IsActiveAndEnabled() || !IsActiveAndEnabled()) return;
    if (!_group->AllowSwitchOff() && !_group->AnyTogglesOn()) _isOn = true;
    if (_isOn) _group->NotifyToggleOn(this, notify);
}

void ToggleHelper::RefreshHighlight() const {
    if (onOffHelper) onOffHelper->On(_isOn);
}

}  // namespace Generic
