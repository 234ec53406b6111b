#include "game/legacy_ui/level_up/OpeningShield.h"

namespace GameUI {

void OpeningShield::Raise() {
    if (!IsActiveAndEnabled()) return;
    StopAllRoutines();
    SetRaycastTarget(true);
    StartRoutine(LiftAfter(duration));
}

void OpeningShield::OnEnable() {
    Graphic::OnEnable();
    // The routine ends when the screen closes, so each opening has a moment of its own.
    Raise();
}

Engine::Routine OpeningShield::LiftAfter(float seconds) {
    co_yield {.seconds = seconds, .isUnscaled = true};
    SetRaycastTarget(false);
}

}  // namespace GameUI
