#pragma once

#include <memory>
#include <string_view>

#include "engine/render/scene/FrameRenderer.h"

/// A screen that needs no display. While it lives the game has a GL context, and every frame of the loop is drawn.
/// Drawing costs milliseconds a frame: in a long test, make one only around the frames that are looked at.
class OffscreenDisplay {
public:
    /// Reports `size` as that of the screen, and leaves it so.
    explicit OffscreenDisplay(IVec2 size);
    /// At the screen's present size.
    OffscreenDisplay();
    ~OffscreenDisplay();

    [[nodiscard]] Engine::FrameRenderer& GetRenderer() { return *_renderer; }

    /// Draws the scene as it is now, without stepping the loop, and returns the draw calls that it took.
    int Draw();
    /// What was drawn last; y is up.
    [[nodiscard]] Engine::Bitmap ReadPixels() const;
    /// Writes that to build/screenshots/NAME.png.
    void SaveScreenshot(std::string_view name) const;
    [[nodiscard]] static Path ScreenshotPath(std::string_view name);

private:
    class Surface;

    IVec2 _size;
    std::unique_ptr<Surface> _surface;
    std::unique_ptr<Engine::FrameRenderer> _renderer;
};

/// Whether a pixel has a colour, rounding aside: `EXPECT_PRED2(IsNear, pixel, color)`.
[[nodiscard]] bool IsNear(Engine::Color32 pixel, const Color& color);

namespace Engine {
void PrintTo(Color32 color, std::ostream* stream);
}
