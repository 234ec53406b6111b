/*
 * Turns the finger's travel from its press point into an input vector of length 0 to 1. A press
 * moves the base under the finger, moves shift the stick within its reach, and a release brings
 * both back to rest; each step passes through SetStick, which reports the input. Points are
 * compared in the rect's own units, so the sizes from InitializeVariables hold on a scaled canvas.
 */
#include "game/legacy_ui/input/GameJoyStick.h"

using namespace Engine;

namespace GameUI {
namespace {

Image& ImageOn(const RectTransform& rect) {
    return Require(rect.GetComponent<Image>(), "joystick image");
}

/// Returns the colour that it had.
Color MultiplyAlpha(Image& image, float factor) {
    const Color color = image.GetColor();
    image.SetColor(color.WithAlpha(color.a * factor));
    return color;
}

}  // namespace

void GameJoyStick::InitializeVariables() {
    const Vec2 area = GetRectTransform().Size();
    const float side = std::min(area.x, area.y);
    background->SetSizeDelta(Vec2(side * backgroundSizeCoef));
    stick->SetSizeDelta(Vec2(side * stickSizeCoef));
    // A 400 by 300 area with the default shares gives a background of 90, a stick of 30 and a
    // reach of 300 * 0.3 * 0.9 / 2 = 40.5.
    _maxDistance = side * backgroundSizeCoef * maxStickDistanceCoef / 2;

    RectTransform& root = Root();
    root.SetOffsets(Vec2(0), Vec2(0));
    // Anchored positions count from this point, so OnPressed subtracts it: with a rest point of
    // (200, 150), a press at (100, 100) moves the base by (-100, -50).
    _restPoint = area * (root.AnchorMin() + root.AnchorMax()) / 2.f;
}

void GameJoyStick::OnPressed(Vec2 position) {
    _pressPoint = ToArea(position);
    Root().SetAnchoredPosition(_pressPoint - _restPoint);
    SetStick(Vec2(0));
}

void GameJoyStick::OnReleased(std::optional<Vec2>) {
    Root().SetAnchoredPosition(Vec2(0));
    SetStick(Vec2(0));
}

Vec2 GameJoyStick::ToArea(Vec2 screenPoint) const {
    const RectTransform& area = GetRectTransform();
    return area.ScreenToLocal(screenPoint) - area.GetRect().Min();
}

void GameJoyStick::SetStick(Vec2 offset) {
    // Shortens the offset but keeps its direction: with a reach of 40.5, (0, 81) becomes (0, 40.5)
    // and the input (0, 1).
    if (const float distance = glm::length(offset); distance > _maxDistance) offset *= _maxDistance / distance;
    stick->SetAnchoredPosition(offset);
    // The reach is zero until InitializeVariables has run; the input is then zero instead of a
    // division by zero.
    SetInput(_maxDistance > 0 ? offset / _maxDistance : Vec2(0));
}

void GameJoyStick_TransparencyHandler::OnPressed(Vec2 position) {
    GameJoyStick::OnPressed(position);
    _stickColor = MultiplyAlpha(ImageOn(*stick), transparencyMultiplierWhenDown);
    _backgroundColor = MultiplyAlpha(ImageOn(*background), transparencyMultiplierWhenDown);
}

void GameJoyStick_TransparencyHandler::OnReleased(std::optional<Vec2> position) {
    GameJoyStick::OnReleased(position);
    // Puts back the saved colours instead of dividing the alpha, which could not undo a multiplier
    // of 0.
    ImageOn(*stick).SetColor(_stickColor);
    ImageOn(*background).SetColor(_backgroundColor);
}

}  // namespace GameUI
