#pragma once

#include "game/legacy_ui/base/highlights/HighlightHelper.h"

namespace Generic {

/// Alternates the two looks in scaled time. A run ends faded; disabling or hiding the control ends it for good.
class BlinkingHighlightHelper final : public HighlightHelper {
public:
    bool infinityBlinking = false;
    /// Flashes in a run. With 0 or less it blinks until it is stopped.
    int blinkingCount = 1;
    float blinkingFadeDuration = 0;
    float blinkingHighlightDuration = 0;

    [[nodiscard]] bool IsBlinking() const { return _isBlinking; }
    void EnableBlinking() { Restart(true); }
    void DisableBlinking() { Restart(false); }

    void ShowAndEnableBlinking();
    void ShowAndDisableBlinking();
    void HideAndDisableBlinking();

private:
    void OnDisable() override { DisableBlinking(); }
    void LateUpdate() override;

    void Restart(bool isBlinking);

    bool _isBlinking = false;
    int _blinkingCount = 0;       // flashes left in the run
    float _blinkingDuration = 0;  // seconds left in the current phase

    REFLECT(BlinkingHighlightHelper, (HighlightHelper), infinityBlinking, blinkingCount, blinkingFadeDuration,
            blinkingHighlightDuration)
};

}  // namespace Generic
