/*
 * Runs the blinking as a countdown: when the current phase runs out, the look flips and the length
 * of the next phase is added. Starting and stopping both go through `Restart`, which resets the
 * count and the timer and fades the control.
 */
#include "game/legacy_ui/base/highlights/BlinkingHighlightHelper.h"

#include "engine/scene/Time.h"

namespace Generic {

void BlinkingHighlightHelper::ShowAndEnableBlinking() {
    Show();
    EnableBlinking();
}

void BlinkingHighlightHelper::ShowAndDisableBlinking() {
    Show();
    DisableBlinking();
}

void BlinkingHighlightHelper::HideAndDisableBlinking() {
    Hide();
    DisableBlinking();
}

void BlinkingHighlightHelper::LateUpdate() {
    if (!_isBlinking || IsHided()) return;
    _blinkingDuration -= Engine::Time::DeltaTime();
    if (_blinkingDuration > 0) return;

    const bool flashEnds = IsHighlighted();
    // Only the end of a flash is counted, so a count of 2 gives two whole flashes. A count of 0
    // steps to -1 and so does not stop the run here.
    if (flashEnds && !infinityBlinking && --_blinkingCount == 0) return DisableBlinking();
    // Added to what is left, so that the rhythm does not drift with the frame rate.
    _blinkingDuration += flashEnds ? blinkingFadeDuration : blinkingHighlightDuration;
    Highlight(!flashEnds);
}

void BlinkingHighlightHelper::Restart(bool isBlinking) {
    _isBlinking = isBlinking;
    _blinkingCount = isBlinking ? blinkingCount : 0;
    // With no time left, the next late update of a shown, blinking control lights it at once.
    _blinkingDuration = 0;
    Fade();
}

}  // namespace Generic
