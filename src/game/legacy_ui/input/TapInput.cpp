/*
 * Counts short presses and acts when enough of them follow each other in time. One press is
 * tracked for all fingers together, so whichever release comes first ends it.
 */
#include "game/legacy_ui/input/TapInput.h"

#include "engine/scene/Time.h"

using namespace Engine;

namespace GameUI {

void TapInput::OnPointerDown(const PointerEventData& event) {
    // A finger that has rested for longer, on the joystick say, does not keep another from tapping.
    if (_isDown && Time::Now() - _downTime < maxTapTime) return;
    _isDown = true;
    _downPosition = event.position;
    _downTime = Time::Now();
}

void TapInput::OnPointerUp(const PointerEventData& event) {
    if (!std::exchange(_isDown, false)) return;
    if (IsTap(event.position)) return CountTap();
    // A press that was too long or strayed too far breaks the series.
    _currentTapCount = 0;
}

bool TapInput::IsTap(Vec2 upPosition) const {
    const bool hasStrayed = useMaxDistanceWithinTap && glm::distance(upPosition, _downPosition) > maxDistanceWithinTap;
    return !hasStrayed && Time::Now() - _downTime <= maxTapTime;
}

void TapInput::CountTap() {
    // With the defaults, releases at 5.0 and 5.6 seconds act on the second; at 5.0 and 6.5 the
    // second counts as a first tap.
    if (Time::Now() - _previousTapTime > maxTimeBetweenTaps) _currentTapCount = 0;
    _previousTapTime = Time::Now();
    if (++_currentTapCount < tapCount) return;

    // Cleared before acting, so that the next tap begins a new series.
    _currentTapCount = 0;
    DoAction();
}

}  // namespace GameUI
