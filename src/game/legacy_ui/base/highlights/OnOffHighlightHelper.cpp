/*
 * Applies a second flag to two object sets of its own: on waking, after the base look, and then
 * when it changes.
 */
#include "game/legacy_ui/base/highlights/OnOffHighlightHelper.h"

namespace Generic {

void OnOffHighlightHelper::On(bool isOn) {
    if (_isOn == isOn) return;
    _isOn = isOn;
    ApplySwitch();
}

void OnOffHighlightHelper::Awake() {
    HighlightHelper::Awake();
    ApplySwitch();
}

void OnOffHighlightHelper::ApplySwitch() const {
    SetActive(on, _isOn);
    SetActive(off, !_isOn);
}

}  // namespace Generic
