/*
 * Renders frames in a hidden SDL window with an OpenGL ES context and reads the pixels back.
 * Construction loads the driver if need be, makes window and context, and then the renderer. Draw
 * renders a frame, ReadPixels and SaveScreenshot fetch the result, and IsNear compares a pixel
 * with a colour within a tolerance.
 */
#include "support/render/OffscreenDisplay.h"

#include <ostream>

#include <SDL.h>

#include "engine/platform/Screen.h"

using namespace Engine;

namespace {

[[noreturn]] void Fail() {
    throw Exception(fmt::format("No offscreen GL context: {}", SDL_GetError()));
}

/// The driver is never unloaded. That would orphan what it keeps for the life of the process, which the leak checker
/// would then report; this way nothing needs to be suppressed.
void LoadDriverOnce() {
    // A later display finds the video subsystem running and goes straight to its window; the
    // attributes set below still hold.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    // SDL picks its driver during initialisation, so the hint comes first. The override priority
    // also beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();

    // These attributes apply to windows and contexts created afterwards, so they must be set
    // before a surface makes its own.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    if (SDL_GL_LoadLibrary(nullptr) != 0) Fail();
}

}  // namespace

class OffscreenDisplay::Surface {
public:
    explicit Surface(IVec2 size) {
        LoadDriverOnce();
        _window = SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        // Without a window no context is tried, so one check covers both failures.
        _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
        if (!_context) Fail();
    }

    ~Surface() {
        SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
    }

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

// Members are made in the order of their declaration, so the context exists before the renderer.
// They go in reverse, so the renderer is destroyed while the context is still there.
OffscreenDisplay::OffscreenDisplay(IVec2 size)
    : _size(size), _surface(std::make_unique<Surface>(size)), _renderer(std::make_unique<FrameRenderer>()) {
    Screen::ReportSize(size);
}

OffscreenDisplay::OffscreenDisplay() : OffscreenDisplay(Screen::Size()) {}

// Defined here, where Surface is a complete type, as the unique_ptr needs to delete it.
OffscreenDisplay::~OffscreenDisplay() = default;

int OffscreenDisplay::Draw() {
    // The counter is not reset for a frame, so the frame's share is the difference.
    const int64_t before = Gpu::Statistics().drawCalls;
    _renderer->DrawFrame();
    return static_cast<int>(Gpu::Statistics().drawCalls - before);
}

Bitmap OffscreenDisplay::ReadPixels() const {
    Gpu::BindScreen(_size);
    Bitmap bitmap = Gpu::ReadPixels(_size);
    for (Color32& pixel : bitmap.Pixels()) pixel.a = 255;  // a window shows no alpha
    return bitmap;
}

void OffscreenDisplay::SaveScreenshot(std::string_view name) const {
    ReadPixels().SavePng(ScreenshotPath(name));
}

Path OffscreenDisplay::ScreenshotPath(std::string_view name) {
    return Path(SCREENSHOT_FOLDER) / fmt::format("{}.png", name);
}

bool IsNear(Color32 pixel, const Color& color) {
    // Each channel may differ by 3: for an expected 128, 125 to 131 pass and 132 fails.
    constexpr int TOLERANCE = 3;
    const Color32 expected = Color32::From(color);
    return std::max({std::abs(pixel.r - expected.r), std::abs(pixel.g - expected.g), std::abs(pixel.b - expected.b),
                     std::abs(pixel.a - expected.a)}) <= TOLERANCE;
}

void Engine::PrintTo(Color32 color, std::ostream* stream) {
    *stream << '#' << color.ToColor().ToHex();
}
