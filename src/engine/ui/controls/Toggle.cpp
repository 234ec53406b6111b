/*
 * Keeps an on/off flag and shows it by activating the check part; a primary click goes through
 * OnSubmit, which flips the flag while usable, and SetIsOn raises the event on a real change.
 */
#include "engine/ui/controls/Toggle.h"

namespace Engine {

void Toggle::SetIsOn(bool isOn) {
    if (_isOn == isOn) return;
    SetIsOnWithoutNotify(isOn);
    ValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    if (_check) _check->GetSceneObject().SetActive(isOn);
}

void Toggle::OnPointerClick(const PointerEventData& event) {
    if (event.IsPrimary()) OnSubmit();
}

void Toggle::OnSubmit() {
    if (IsUsable()) SetIsOn(!_isOn);
}

void Toggle::OnContentLoaded() {
    Selectable::OnContentLoaded();
    FindPart(_check, "Check");
    SetIsOnWithoutNotify(_isOn);
}

}  // namespace Engine
