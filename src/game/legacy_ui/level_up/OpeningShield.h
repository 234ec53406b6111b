#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/core/Graphic.h"

namespace GameUI {

/// Lies over a screen that opens by itself and takes every press on it for a moment after it opens, then lets them
/// through. Such a screen often opens under a finger that was already on its way to what lay there before: that tap
/// must not pick anything. It draws nothing.
class OpeningShield final : public Engine::Graphic {
public:
    /// In unscaled seconds: longer than the gap between the taps of a quick double tap, and shorter than it takes to
    /// read what has opened.
    float duration = 0.5f;
    /// Off, for a screen that opens under a finger only when a press on another has brought it up: the shield rises
    /// only for the openings that `OpenAfterAPress` makes, and every other opening takes presses at once.
    bool risesOnEachOpening = true;

    /// Starts the moment again, for what the screen shows anew while it stays open. Inactive, it waits for its opening.
    void Raise();

    /// Runs `open`, which brings up a screen straight after a press on another: the shield of what it opens rises
    /// whatever `risesOnEachOpening` says.
    static void OpenAfterAPress(const Action& open);
    /// For a screen whose opening ends after `open` returns, and that raises its shield itself as it opens.
    [[nodiscard]] static bool IsOpeningAfterAPress();

private:
    void OnEnable() override;

    Engine::Routine LiftAfter(float seconds);

    bool _isRaisedAtOpening = false;

    REFLECT(OpeningShield, (Engine::Graphic), duration, risesOnEachOpening)
};

}  // namespace GameUI
