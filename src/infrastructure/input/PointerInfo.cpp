/*
 * Builds the records that input readers send with their events, writes them out as text, and sorts
 * a swipe into one of four directions by its normalised delta.
 */
#include "infrastructure/input/PointerInfo.h"

#include <cmath>

#include "runtime/core/Text.h"

namespace Infrastructure {
namespace {

std::string Describe(Vec2 vector) {
    return Text::Format("({0:F2}, {1:F2})", vector.x, vector.y);
}

}  // namespace

std::string TapInfo::ToString() const {
    return Text::Format("Tap info - Phase: [{0}] Position: [{1}] Finger Id: [{2}]", touchPhase, Describe(position),
                        fingerId);
}

SwipeInfo SwipeInfo::CreateMouse(Vec2 delta, int touchCount) {
    return {Engine::Input::MousePosition(), delta, touchCount};
}

SwipeInfo SwipeInfo::CreateTouch(const Engine::Touch& touch, int touchCount) {
    return {touch.position, touch.delta, touchCount};
}

std::string SwipeInfo::ToString() const {
    return Text::Format("Swipe info - Position: [{0}] Delta: [{1}] Touch Count: [{2}]", Describe(position),
                        Describe(delta), touchCount);
}

SwipeDirection SwipeInfoExt::ToDirection(const SwipeInfo& swipe) {
    constexpr float MIN_LENGTH = 1e-5f;
    constexpr float SINE_OF_30_DEGREES = 0.5f;

    const float length = glm::length(swipe.delta);
    // Also keeps a zero delta out of the division below.
    if (length <= MIN_LENGTH) return SwipeDirection::None;
    const Vec2 direction = swipe.delta / length;
    // The x part of a unit vector is the sine of its angle to the vertical. A delta of (1, 4) has
    // x at about 0.24 and is Up; (3, 4) becomes (0.6, 0.8), passes both tests and gives None.
    if (std::abs(direction.x) < SINE_OF_30_DEGREES) return direction.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    if (std::abs(direction.y) < SINE_OF_30_DEGREES)
        return direction.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return SwipeDirection::None;
}

}  // namespace Infrastructure
