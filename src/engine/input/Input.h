#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/Key.h"
#include "runtime/core/Enum.h"
#include "runtime/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };
REFLECT_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Cancelled)

struct Touch {
    /// Zero or more, and the same from `Began` to the end.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
};

/// One thing that the mouse or a finger did.
struct PointerInput {
    enum class Kind { Down, Move, Up, Cancel };
    static constexpr int MOUSE_ID = -1;

    Kind kind = Kind::Move;
    /// `MOUSE_ID`, or a finger's id.
    int pointerId = MOUSE_ID;
    Vec2 position{0};
    MouseButton button = MouseButton::Left;
};

/// This frame's input, which stands still during the frame, whatever the interface makes of it. Positions are screen
/// pixels from the bottom left. A press and its release may share a frame: then both "down" and "up" are true.
namespace Input {

[[nodiscard]] bool GetKey(Key key);
[[nodiscard]] bool GetKeyDown(Key key);
[[nodiscard]] bool GetKeyUp(Key key);
/// Down, or repeated by the system while it is held: for editing text.
[[nodiscard]] bool GetKeyRepeat(Key key);
/// What was typed since the last frame, as UTF-8.
[[nodiscard]] const std::string& TypedText();

/// "Horizontal" or "Vertical", from WASD and the arrows: -1, 0 or 1. Another name throws.
[[nodiscard]] float GetAxis(std::string_view name);
/// "Fire2" is Space. Another name throws.
[[nodiscard]] bool GetButton(std::string_view name);
/// While a text field has the keyboard, the axes and buttons are at rest.
void SetTextEntryActive(bool isActive);

[[nodiscard]] Vec2 MousePosition();
[[nodiscard]] bool GetMouseButton(MouseButton button = MouseButton::Left);
[[nodiscard]] bool GetMouseButtonDown(MouseButton button = MouseButton::Left);
[[nodiscard]] bool GetMouseButtonUp(MouseButton button = MouseButton::Left);
/// Notches since the last frame; +y is away from the player.
[[nodiscard]] Vec2 MouseScrollDelta();

/// The fingers on the screen, oldest first, and those lifted since the last frame. The mouse is not among them.
[[nodiscard]] std::span<const Touch> Touches();
[[nodiscard]] int TouchCount();
[[nodiscard]] const Touch& GetTouch(int index);

/// All that the mouse and the fingers did since the last frame, in order.
[[nodiscard]] std::span<const PointerInput> PointerInputs();

// For the host, or a test. What is reported shows from the next frame on.

/// Reporting a held key as down again is a repeat.
void ReportKey(Key key, bool isDown);
void ReportText(std::string_view text);
void ReportPointer(const PointerInput& input);
void ReportScroll(Vec2 notches);
/// Lets go of every key, button and finger, as when the focus is lost.
void ReleaseAll();

}  // namespace Input
}  // namespace Engine
