#pragma once

#include "engine/ui/graphics/Image.h"
#include "game/legacy_ui/input/TouchControl.h"

namespace GameUI {

/// A floating joystick: its rect takes the presses, and its base jumps under the finger. The base is the parent of
/// `background` and `stick`, and rests at the middle of its anchors.
class GameJoyStick : public TouchControl {
public:
    /// Shares of the rect's shorter side.
    float backgroundSizeCoef = 0.3f;
    float stickSizeCoef = 0.1f;
    /// How far the stick goes, as a share of the background's radius.
    float maxStickDistanceCoef = 0.9f;
    Engine::Handle<Engine::RectTransform> background;
    Engine::Handle<Engine::RectTransform> stick;

protected:
    /// No longer than 1. A press and a release each give zero.
    virtual void SetInput(Vec2 input) = 0;

    void OnPressed(Vec2 position) override;
    void OnReleased(std::optional<Vec2> position) override;

private:
    void InitializeVariables() final;
    void OnMoved(Vec2 position) final { SetStick(ToArea(position) - _pressPoint); }

    [[nodiscard]] Engine::RectTransform& Root() const { return Require(background->ParentRect(), "joystick base"); }
    /// In the rect's units, from its lower left corner.
    [[nodiscard]] Vec2 ToArea(Vec2 screenPoint) const;
    void SetStick(Vec2 offset);

    Vec2 _restPoint;
    Vec2 _pressPoint;
    float _maxDistance = 0;

    REFLECT(GameJoyStick, (TouchControl), backgroundSizeCoef, stickSizeCoef, maxStickDistanceCoef, background, stick)
};

/// Fades its two images while it is held, so that they hide less of the battle.
class GameJoyStick_TransparencyHandler : public GameJoyStick {
public:
    float transparencyMultiplierWhenDown = 0.5f;

private:
    void OnPressed(Vec2 position) final;
    void OnReleased(std::optional<Vec2> position) final;

    Color _stickColor;
    Color _backgroundColor;

    REFLECT(GameJoyStick_TransparencyHandler, (GameJoyStick), transparencyMultiplierWhenDown)
};

}  // namespace GameUI
