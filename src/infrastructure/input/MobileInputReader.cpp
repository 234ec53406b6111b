/*
 * Reads touch 0 in each update and raises its phase as a tap, followed by a swipe for a movement
 * or a count toward a double tap for a lone press.
 */
#include "infrastructure/input/MobileInputReader.h"

using namespace Engine;

namespace Infrastructure {

bool MobileInputReader::Holding() const {
    return Input::TouchCount() > 0;
}

void MobileInputReader::ReadInput() {
    if (!Holding()) return;
    const Touch touch = Input::GetTouch(0);
    Tapped.Invoke({touch.phase, touch.position, touch.fingerId});

    if (touch.phase == TouchPhase::Moved) {
        Swiped.Invoke(SwipeInfo::CreateTouch(touch, Input::TouchCount()));
    } else if (touch.phase == TouchPhase::Began && Input::TouchCount() == 1) {
        RegisterTaps();
    }
}

}  // namespace Infrastructure
