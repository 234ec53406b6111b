/*
 * Lets a long press pick the control up and drag it within its parent. A press starts the wait;
 * straying too far rejects it until the release, while lasting to the deadline in LateUpdate
 * starts the drag and switches off the listed components. The drop is finished later by EndMoving,
 * which switches them on again and saves the place if asked to.
 */
#include "game/legacy_ui/input/MovableElement.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"
#include "generic/effects/VibrationExt.h"
#include "generic/events/EngineEventHandler.h"

using namespace Engine;
using namespace Generic;

namespace GameUI {

void MovableElement::InitializeVariables() {
    const Vec2 room = Parent().Size();
    // In a parent of 1000 by 500 with the default shares, the size is 50 and the hold distance 50
    // * 0.1 / 2 = 2.5, kept as 6.25.
    const float size = elementSizeFraction * std::min(room.x, room.y);
    // The size is in the parent's units, but the finger is measured on the screen: the bound is that many pixels.
    const float holdDistance = size * maxElementFractionHoldDistance / 2;
    _sqrHoldDistance = holdDistance * holdDistance;

    RectTransform& rect = GetRectTransform();
    // With both anchors at the lower left corner, the anchored position counts from there, as
    // PlaceAt and SavePosition expect.
    rect.SetAnchors(Vec2(0), Vec2(0));
    rect.SetSizeDelta(Vec2(size));
    rect.SetAnchoredPosition(room * PositionFraction());
}

void MovableElement::OnPressed(Vec2 position) {
    _movingState = MovingState::WaitForMoving;
    // A deadline in real time, so a scaled or stopped game clock does not change the wait.
    _movingTime = Time::RealtimeSinceStartup() + holdDurationBeforeMoving;
    _downPosition = position;
}

void MovableElement::OnMoved(Vec2 position) {
    if (_movingState == MovingState::Moving) return PlaceAt(position);
    const Vec2 stray = position - _downPosition;
    // Both sides are squared, which spares a root. A rejected press stays rejected even if the
    // finger comes back.
    if (_movingState == MovingState::WaitForMoving && glm::dot(stray, stray) > _sqrHoldDistance)
        _movingState = MovingState::RejectMoving;
}

void MovableElement::OnReleased(std::optional<Vec2> position) {
    // In the other states nothing was switched off or moved, so there is nothing to finish.
    if (std::exchange(_movingState, MovingState::NoState) != MovingState::Moving) return;
    // Without a position, as when the control is disabled while held, it stays where the last move
    // put it.
    if (position) PlaceAt(*position);
    _drop = EngineEventHandler::LateExecuteOnceEvent().Subscribe(this, &MovableElement::EndMoving);
}

void MovableElement::LateUpdate() {
    // Polled each frame because a finger that rests sends no moves.
    if (_movingState != MovingState::WaitForMoving || Time::RealtimeSinceStartup() < _movingTime) return;
    _movingState = MovingState::Moving;
    EnableOthers(false);
    VibrationExt::VibratePeek();
}

RectTransform& MovableElement::Parent() const {
    return Require(GetRectTransform().ParentRect(), "parent rect");
}

Vec2 MovableElement::PositionFraction() const {
    // Both coordinates must be stored; with only one, the initial place is used.
    const bool isSaved = savePosition && Preferences::HasKey(savingKey + ".x") && Preferences::HasKey(savingKey + ".y");
    if (!isSaved) return initialPositionFraction;
    return {Preferences::GetFloat(savingKey + ".x"), Preferences::GetFloat(savingKey + ".y")};
}

void MovableElement::SavePosition() const {
    // Shares survive a change of resolution: (250, 100) in a 1000 by 500 parent is stored as
    // (0.25, 0.2).
    const Vec2 fraction = GetRectTransform().AnchoredPosition() / Parent().Size();
    Preferences::SetFloat(savingKey + ".x", fraction.x);
    Preferences::SetFloat(savingKey + ".y", fraction.y);
    Preferences::Save();
}

void MovableElement::PlaceAt(Vec2 screenPoint) const {
    const RectTransform& parent = Parent();
    const Vec2 point = parent.ScreenToLocal(screenPoint) - parent.GetRect().Min();
    // Keeps the anchored point inside the parent when the finger leaves it: an x of -20 becomes 0.
    GetRectTransform().SetAnchoredPosition(glm::clamp(point, Vec2(0), parent.Size()));
}

void MovableElement::EnableOthers(bool enabled) const {
    for (const auto& component : disableOnMoving) component->SetEnabled(enabled);
}

void MovableElement::EndMoving() const {
    EnableOthers(true);
    if (savePosition) SavePosition();
    VibrationExt::VibratePop();
}

}  // namespace GameUI
