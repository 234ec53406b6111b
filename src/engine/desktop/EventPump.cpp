/*
 * Drains SDL's event queue once per turn of the host's loop and restates each event in the
 * engine's terms. `Report` sorts events by type; helpers translate keys, buttons and positions,
 * and the results go to `Input` or `Application`. Positions leave here in pixels, counted from the
 * bottom left. Events and codes with no counterpart are dropped.
 */
#include "engine/desktop/EventPump.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include <SDL.h>

#include "engine/desktop/Window.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

using Kind = PointerInput::Kind;

// Several codes may share one key, as Return and the keypad's Enter do; the lookup goes by code,
// so each code may stand here only once.
constexpr std::pair<SDL_Scancode, Key> NAMED_KEYS[] = {
    {SDL_SCANCODE_LEFT, Key::LeftArrow},    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_UP, Key::UpArrow},        {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_HOME, Key::Home},         {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},     {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_SPACE, Key::Space},       {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_ESCAPE, Key::Escape},     {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Return},     {SDL_SCANCODE_KP_ENTER, Key::Return},
    {SDL_SCANCODE_DELETE, Key::Delete},     {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},  {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl}, {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_GRAVE, Key::BackQuote},
};

// Letters are found by their offset, which needs `Key` to run from A to Z without gaps, as SDL's
// codes do: C is A + 2 in both. Scancodes name a place on the keyboard, not the letter that the
// user's layout puts there.
std::optional<Key> KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
    const auto named = std::ranges::find(NAMED_KEYS, code, &std::pair<SDL_Scancode, Key>::first);
    return named == std::end(NAMED_KEYS) ? std::nullopt : std::optional(named->second);
}

std::optional<MouseButton> ButtonOf(uint8_t button) {
    if (button == SDL_BUTTON_LEFT) return MouseButton::Left;
    if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return std::nullopt;
}

/// The system counts from the top left, and in units that need not be pixels.
Vec2 ScreenPoint(const Window& window, int x, int y) {
    const Vec2 pixels(window.PixelSize());
    // A window of 540x960 units with 1080x1920 pixels scales by 2: the point (100, 200) becomes
    // (200, 400) from the top, and (200, 1520) from the bottom. The floor of 1 prevents a division
    // by zero.
    const Vec2 fromTop = Vec2(x, y) * (pixels / Vec2(glm::max(window.SystemSize(), 1)));
    return {fromTop.x, pixels.y - fromTop.y};
}

void ReportButton(const Window& window, const SDL_MouseButtonEvent& event) {
    const auto button = ButtonOf(event.button);
    if (!button) return;
    Input::ReportPointer({.kind = event.state == SDL_PRESSED ? Kind::Down : Kind::Up,
                          .position = ScreenPoint(window, event.x, event.y),
                          .button = *button});
}

void ReportFinger(const Window& window, const SDL_TouchFingerEvent& event, Kind kind) {
    // SDL's finger ids have 64 bits. The mask keeps the low 31, so the result is never negative,
    // and a finger keeps the same id from down to up.
    const auto id = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    // Touches come as fractions of the window, so they need no `SystemSize`: (0.25, 0.1) on
    // 1080x1920 pixels gives (270, 1728).
    Input::ReportPointer({kind, id, Vec2(event.x, 1 - event.y) * Vec2(window.PixelSize())});
}

void ReportWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::ReportFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::ReleaseAll(); return Application::ReportFocus(false);
        // A hidden window hears no release: whatever was held would stay held, and steer, once it is back.
        case SDL_WINDOWEVENT_HIDDEN: return Input::ReleaseAll();
        // While paused, the host steps no frames but goes on pumping events, which is how the
        // restoring event below can end the pause.
        case SDL_WINDOWEVENT_MINIMIZED: Input::ReleaseAll(); return Application::ReportPause(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return Application::ReportPause(false);
    }
}

void Report(const Window& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return ReportWindowEvent(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held, and the repeats are passed on
            // too.
            if (const auto key = KeyOf(event.key.keysym.scancode)) Input::ReportKey(*key, event.type == SDL_KEYDOWN);
            return;
        case SDL_TEXTINPUT: return Input::ReportText(event.text.text);
        case SDL_MOUSEMOTION:
            return Input::ReportPointer({.position = ScreenPoint(window, event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ReportButton(window, event.button);
        // The precise values keep the fractions of a step that touchpads send.
        case SDL_MOUSEWHEEL: return Input::ReportScroll({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN: return ReportFinger(window, event.tfinger, Kind::Down);
        case SDL_FINGERMOTION: return ReportFinger(window, event.tfinger, Kind::Move);
        case SDL_FINGERUP: return ReportFinger(window, event.tfinger, Kind::Up);
    }
}

}  // namespace

void PumpEvents(const Window& window) {
    for (SDL_Event event; SDL_PollEvent(&event);) Report(window, event);
    // Asked for on every call, so a resize needs no case of its own above, and the frame that
    // follows has the current size.
    Screen::ReportSize(window.PixelSize());
}

}  // namespace Engine
