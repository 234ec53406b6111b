/*
 * Opens the game's window with an OpenGL ES 3.0 context and answers questions about its size,
 * focus and refresh rate. SDL's video system has to start before the window opens, and the window
 * before its context; failures on the way throw with SDL's reason. Sizes come in two units, pixels
 * for drawing and the system's own for mouse positions. The error box stands apart and needs no
 * window.
 */
#include "engine/desktop/Window.h"

#include <algorithm>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/platform/Screen.h"
#include "engine/render/gpu/Bitmap.h"
#include "engine/render/gpu/Premultiply.h"
#include "runtime/core/Exception.h"
#include "runtime/core/Text.h"
#include "runtime/io/File.h"

namespace Engine {
namespace {

// Call it straight after the SDL call that failed, since a later one may replace the error text.
[[noreturn]] void Fail(std::string_view what) {
    throw NotSupportedException(fmt::format("{}: {}", what, SDL_GetError()));
}

// A variable that is set but empty counts as not set.
bool IsSet(const std::string& variable) {
    return !GetEnvironmentVariable(variable).value_or("").empty();
}

IVec2 SizeThatFitsDisplay() {
    constexpr int ROOM_FOR_TITLE_BAR = 48;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Screen::DEFAULT_SIZE;
    const int height = std::clamp(usable.h - ROOM_FOR_TITLE_BAR, 2 * Window::MIN_SIDE, Screen::DEFAULT_SIZE.y);
    // Multiplies before it divides, as these are integers. For a default of 540x960 and 768 usable
    // units, the height is 768 - 48 = 720 and the width 540 * 720 / 960 = 405, which keeps the
    // shape.
    return Screen::DEFAULT_SIZE * height / Screen::DEFAULT_SIZE.y;
}

SDL_Window* OpenWindow(const std::string& title, IVec2 size) {
    // SDL reads these attributes when it creates the window, so they must be set before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("The window cannot be opened");
    SDL_SetWindowMinimumSize(window, Window::MIN_SIDE, Window::MIN_SIDE);
    return window;
}

}  // namespace

Window::VideoSystem::VideoSystem() {
    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
    const bool isDriverChosen = IsSet("SDL_VIDEODRIVER");
    if (!isDriverChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        throw NotSupportedException("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    }
    // SDL tries the listed drivers in turn, so X11 goes first even where Wayland is present. A
    // driver named in the environment is left as it is.
    if (!isDriverChosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");

    // Hints must precede `SDL_Init`. The first leaves SIGINT and SIGTERM to `QuitSignals`. The
    // second stops touches from also arriving as mouse events, which the event pump would report
    // twice. The third lets the click that focuses the window count as a click too.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display");
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

Window::Window(const std::string& title, std::optional<IVec2> size)
    : _window(OpenWindow(title, size.value_or(SizeThatFitsDisplay())), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    // Creating the context has also made it current. When this throws, the window's deleter still
    // closes it.
    if (!_context) Fail("OpenGL ES 3.0 is not available");
    // Where this fails, the host's own pacing still holds the rate.
    SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon(const Bitmap& icon) {
    // SDL wants the top row first, and colours without alpha multiplied in.
    const IVec2 size = icon.Size();
    std::vector<Color32> pixels;
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) pixels.push_back(Unpremultiply(icon.Pixel({x, y})));
    }
    // The surface borrows `pixels` rather than copying them, so the vector must outlive it. A row
    // takes four bytes per pixel: 256 for a width of 64.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface) SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

IVec2 Window::PixelSize() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

bool Window::HasFocus() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

IVec2 Window::SystemSize() const {
    IVec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

// The host divides by this to pace its frames, so it must not be 0, which is SDL's value for an
// unknown rate.
int Window::RefreshRate() const {
    constexpr int USUAL_RATE = 60;
    SDL_DisplayMode mode{};
    const bool isKnown = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0;
    return isKnown && mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_RATE;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::ShowError(const std::string& title, const std::string& message) {
    // These draw nowhere, and SDL would open its box on whatever display it finds.
    const std::string driver = GetEnvironmentVariable("SDL_VIDEODRIVER").value_or("");
    if (driver == "offscreen" || driver == "dummy" || (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY"))) return;
    // The box breaks no lines itself, and a long one runs off the screen.
    constexpr size_t LINE_LENGTH = 64;
    std::string text;
    size_t lineStart = 0;
    for (const std::string& word : Text::Split(message, ' ')) {
        // The 1 for the space is why the test is "less than": after 60 characters a word of 3
        // fits, making 64, while one of 4 starts a new line. A word longer than a line stays
        // whole.
        if (text.size() > lineStart) text += text.size() - lineStart + word.size() < LINE_LENGTH ? ' ' : '\n';
        if (text.ends_with('\n')) lineStart = text.size();
        text += word;
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace Engine
