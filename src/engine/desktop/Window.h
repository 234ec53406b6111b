#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/core/Math.h"

struct SDL_Window;

namespace Engine {

class Bitmap;

/// The game's one resizable window, with an OpenGL ES 3.0 context that is current while it lives.
class Window {
public:
    static constexpr int MIN_SIDE = 120;
    static constexpr int MAX_SIDE = 8192;

    /// Without a size it is upright, as large as the default screen or as the display allows.
    /// Throws a `NotSupportedException` when there is no display or no such context.
    Window(const std::string& title, std::optional<IVec2> size);

    /// What is drawn on; on a dense display it is larger than the size in which the system reports positions.
    [[nodiscard]] IVec2 PixelSize() const;
    [[nodiscard]] IVec2 SystemSize() const;
    /// Whether the keyboard's input comes to it now.
    [[nodiscard]] bool HasFocus() const;
    /// Of the display that it is on; 60 when that is not known.
    [[nodiscard]] int RefreshRate() const;

    /// Does nothing where the system shows no icons.
    void SetIcon(const Bitmap& icon);

    /// Shows what was drawn.
    void Present();

    /// Tells the player of a failure in a box of the system's, and returns when it is closed. Where the game is shown
    /// on no display, as with the offscreen driver, there is none. It needs no window.
    static void ShowError(const std::string& title, const std::string& message);

private:
    struct VideoSystem {
        VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace Engine
