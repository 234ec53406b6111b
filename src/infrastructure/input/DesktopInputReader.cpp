/*
 * Turns the state of the left mouse button into taps and swipes, once for each `ReadInput` of the
 * base class.
 */
#include "infrastructure/input/DesktopInputReader.h"

using namespace Engine;

namespace Infrastructure {

void DesktopInputReader::ReadInput() {
    const Vec2 position = Input::MousePosition();
    if (Input::GetMouseButtonDown()) {
        // The first swipe is measured from the press, not from where an earlier press ended.
        _lastMousePosition = position;
        _holding = true;
        RaiseTap(TouchPhase::Began, position);
        RegisterTaps();
    } else if (Input::GetMouseButton()) {
        ReadHeldButton(position);
    }

    if (Input::GetMouseButtonUp()) {
        RaiseTap(TouchPhase::Ended, position);
        // Cleared after the tap is raised, so handlers of the ended press still see `Holding()` as
        // true.
        _holding = false;
    }
}

void DesktopInputReader::ReadHeldButton(Vec2 position) {
    const Vec2 delta = position - _lastMousePosition;
    const bool hasMoved = glm::dot(delta, delta) > 0;
    RaiseTap(hasMoved ? TouchPhase::Moved : TouchPhase::Stationary, position);
    // At rest the stored position already equals the present one.
    if (!hasMoved) return;
    Swiped.Invoke(SwipeInfo::CreateMouse(delta, Input::TouchCount()));
    _lastMousePosition = position;
}

void DesktopInputReader::RaiseTap(TouchPhase phase, Vec2 position) const {
    Tapped.Invoke({phase, position, PointerInput::MOUSE_ID});
}

}  // namespace Infrastructure
