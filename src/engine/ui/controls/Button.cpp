/*
 * Turns pointer and submit events into `Clicked`, and animates the sinking of a held button.
 * `SinkTo` runs a short tween on `_sunkShare`, from 0 at rest to 1 when held, and `Modify` scales
 * the canvas view by it.
 */
#include "engine/ui/controls/Button.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/tween/ValueTween.h"
#include "engine/ui/core/Canvases.h"

namespace Engine {
namespace {

constexpr float SINKING_TIME = 0.08f;
constexpr float PAGE_SIZE = 400;

}  // namespace

void Button::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // The base class must handle the event first, as it sets the state that is tested here.
    if (CurrentSelectionState() == SelectionState::Pressed) SinkTo(1);
}

void Button::OnPointerUp(const PointerEventData& event) {
    Selectable::OnPointerUp(event);
    SinkTo(0);
}

void Button::OnPointerClick(const PointerEventData& event) {
    if (event.IsPrimary() && IsUsable()) Clicked.Invoke();
}

void Button::OnSubmit() {
    if (IsUsable()) Clicked.Invoke();
}

void Button::Modify(CanvasState& state) const {
    Selectable::Modify(state);
    if (_sunkShare <= 0) return;
    const Rect& rect = GetRectTransform().GetRect();
    if (std::min(rect.width, rect.height) >= PAGE_SIZE) return;

    // A button 200 wide with a depth of 4 scales to 1 - 8 / 200 = 0.96, so each end moves in by 4.
    const float scale = Clamp01(1 - 2 * _pressDepth * _sunkShare / std::max(rect.width, rect.height));
    const Vec3 center = GetTransform().TransformPoint(Vec3(rect.Center(), 0));
    // Read from the right: the center goes to the origin, the scale is applied, and the center
    // goes back, so it stays in place.
    state.view = glm::translate(glm::scale(glm::translate(state.view, center), Vec3(scale)), -center);
}

void Button::SinkTo(float share) {
    // Two tweens would fight over `_sunkShare`. The new one starts from the share reached so far,
    // so an early release does not jump.
    _sinking.Kill();
    const auto set = [this](float value) { _sunkShare = value; };
    _sinking = TweenValue(Guard(), [this] { return _sunkShare; }, set, share, SINKING_TIME).SetUnscaledTime();
}

}  // namespace Engine
