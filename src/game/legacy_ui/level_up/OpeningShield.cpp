#include "game/legacy_ui/level_up/OpeningShield.h"

#include <utility>

#include "runtime/core/Disposable.h"

namespace GameUI {
namespace {

/// While `OpenAfterAPress` runs. Screens open on the main thread only.
bool isOpeningAfterAPress = false;

}  // namespace

void OpeningShield::Raise() {
    if (!IsActiveAndEnabled()) {
        _isRaisedAtOpening = true;
        return;
    }
    StopAllRoutines();
    SetRaycastTarget(true);
    StartRoutine(LiftAfter(duration));
}

void OpeningShield::OpenAfterAPress(const Action& open) {
    const ScopeExit restore{
        [wasOpening = std::exchange(isOpeningAfterAPress, true)] { isOpeningAfterAPress = wasOpening; }};
    open();
}

bool OpeningShield::IsOpeningAfterAPress() {
    return isOpeningAfterAPress;
}

void OpeningShield::OnEnable() {
    Graphic::OnEnable();
    // The routine ends when the screen closes, so each opening has a moment of its own.
    if (risesOnEachOpening || isOpeningAfterAPress || std::exchange(_isRaisedAtOpening, false)) return Raise();
    SetRaycastTarget(false);
}

Engine::Routine OpeningShield::LiftAfter(float seconds) {
    co_yield {.seconds = seconds, .isUnscaled = true};
    SetRaycastTarget(false);
}

}  // namespace GameUI
