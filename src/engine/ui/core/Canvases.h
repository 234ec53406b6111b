#pragma once

#include <vector>

#include "runtime/core/Math.h"

namespace Engine {

class Batch2D;
class Canvas;
class Graphic;

/// What an object inherits on the way down from its canvas.
struct CanvasState {
    float alpha = 1;
    /// All below is drawn without colour.
    bool greyscale = false;
    bool blocksRaycasts = true;
    /// In pixels.
    Rect clip;
    /// From world space to pixels, for drawing only.
    Mat4 view{1};

    void ClipTo(const Rect& pixels);
};

struct CanvasItem {
    Graphic* graphic = nullptr;
    CanvasState state;
};

/// All canvases together.
namespace Canvases {

/// The enabled graphics of every active canvas, back to front. The pointers are good for this frame.
[[nodiscard]] std::vector<CanvasItem> Collect();
/// The topmost raycast target at a screen point, or null.
[[nodiscard]] Graphic* Raycast(Vec2 screenPoint);
/// What every drawn frame does after its cameras.
void Draw(Batch2D& batch);

/// For `Canvas`: lists it until it is destroyed.
void Register(Canvas& canvas);

}  // namespace Canvases
}  // namespace Engine
