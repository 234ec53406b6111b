#pragma once

#include <string>

#include "engine/input/Input.h"

namespace Infrastructure {

/// One frame of a press. Positions here are screen pixels from the bottom left.
struct TapInfo {
    Engine::TouchPhase touchPhase = Engine::TouchPhase::Began;
    Vec2 position{0};
    /// -1 for the mouse.
    int fingerId = 0;

    [[nodiscard]] std::string ToString() const;
};

/// A movement during a press.
struct SwipeInfo {
    Vec2 position{0};
    /// Since the previous reading.
    Vec2 delta{0};
    /// The fingers on the screen; the mouse is not one.
    int touchCount = 0;

    /// At the present mouse position.
    [[nodiscard]] static SwipeInfo CreateMouse(Vec2 delta, int touchCount);
    [[nodiscard]] static SwipeInfo CreateTouch(const Engine::Touch& touch, int touchCount);

    [[nodiscard]] std::string ToString() const;
};

enum class SwipeDirection { None, Up, Down, Left, Right };

namespace SwipeInfoExt {

/// That of the axis within 30 degrees of the swipe; none for a diagonal one.
[[nodiscard]] SwipeDirection ToDirection(const SwipeInfo& swipe);

}  // namespace SwipeInfoExt
}  // namespace Infrastructure
