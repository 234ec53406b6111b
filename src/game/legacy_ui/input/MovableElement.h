#pragma once

#include "game/legacy_ui/input/TouchControl.h"

namespace GameUI {

/// A square control that the player can drag elsewhere in its parent after a long press.
class MovableElement final : public TouchControl {
public:
    enum class MovingState { NoState, WaitForMoving, RejectMoving, Moving };

    /// Keeps its place, in shares of the parent, in the preferences `savingKey` + ".x" and ".y".
    bool savePosition = false;
    std::string savingKey;
    /// A share of the parent's shorter side.
    float elementSizeFraction = 0.1f;
    Vec2 initialPositionFraction;
    /// In real seconds.
    float holdDurationBeforeMoving = 0.2f;
    /// How far the finger may stray meanwhile, as a share of half its size, taken as screen pixels.
    float maxElementFractionHoldDistance = 0.1f;
    /// Off while it moves, and until the end of the frame in which it is dropped: so the drop is no click.
    std::vector<Engine::Handle<Engine::Component>> disableOnMoving;

    /// The drag must be heard from its first pixel, to tell a long press from a swipe.
    void OnPotentialDrag(Engine::PointerEventData& event) override { event.useDragThreshold = false; }

private:
    void InitializeVariables() override;
    void OnPressed(Vec2 position) override;
    void OnMoved(Vec2 position) override;
    void OnReleased(std::optional<Vec2> position) override;
    void LateUpdate() override;

    [[nodiscard]] Engine::RectTransform& Parent() const;
    [[nodiscard]] Vec2 PositionFraction() const;
    void SavePosition() const;
    void PlaceAt(Vec2 screenPoint) const;
    void EnableOthers(bool enabled) const;
    void EndMoving() const;

    MovingState _movingState = MovingState::NoState;
    double _movingTime = 0;
    /// Squared screen pixels.
    float _sqrHoldDistance = 0;
    /// In screen pixels.
    Vec2 _downPosition;
    Subscription _drop;

    REFLECT(MovableElement, (TouchControl), savePosition, savingKey, elementSizeFraction, initialPositionFraction,
            holdDurationBeforeMoving, maxElementFractionHoldDistance, disableOnMoving)
};

}  // namespace GameUI
