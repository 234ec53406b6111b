/*
 * Narrows the pointer events down to one finger and hands its press, moves and release to the
 * derived control. Sizing runs once at the late event after enabling, and again whenever the
 * resolution changes.
 */
#include "game/legacy_ui/input/TouchControl.h"

#include "generic/events/EngineEventHandler.h"

using namespace Engine;
using namespace Generic;

namespace GameUI {

void TouchControl::OnPointerDown(const PointerEventData& event) {
    // Further fingers are ignored until the first is released.
    if (IsHeld()) return;
    _pointerId = event.pointerId;
    OnPressed(event.position);
}

void TouchControl::OnDrag(const PointerEventData& event) {
    if (_pointerId == event.pointerId) OnMoved(event.position);
}

void TouchControl::OnPointerUp(const PointerEventData& event) {
    if (_pointerId == event.pointerId) Release(event.position);
}

void TouchControl::OnEnable() {
    const Action resize(this, &TouchControl::InitializeVariables);
    _sizing += EngineEventHandler::LateExecuteOnceEvent().Subscribe(resize);
    _sizing += EngineEventHandler::ResolutionChangedEvent().SubscribeScoped(resize);
}

void TouchControl::OnDisable() {
    _sizing.Clear();
    // A held control gets its release even when it is disabled, without a position, so that
    // derived classes can undo their press.
    if (IsHeld()) Release(std::nullopt);
}

void TouchControl::Release(std::optional<Vec2> position) {
    // Cleared first, so the control is already free when OnReleased runs.
    _pointerId.reset();
    OnReleased(position);
}

}  // namespace GameUI
