#pragma once

#include <optional>
#include <span>

#include "engine/render/gpu/RenderTexture.h"
#include "runtime/core/Event.h"

namespace Engine {

class Camera;

/// Draws the game in the `Draw` phase of every frame, for as long as it lives: the cameras that have a target texture,
/// those of the screen with their stacks, then the overlays. The host makes one once its GL context is current, and
/// shows the window's buffer after the frame. That buffer needs a depth of its own.
class FrameRenderer {
public:
    FrameRenderer();

    /// Samples to the pixel for the screen's cameras: 4, or 1 on a software renderer, unless set.
    void SetSamples(int samples) { _samples = samples; }

    void DrawFrame();

    /// Draws a camera and its stack into its target texture. Without that, or a context, it does nothing.
    static void RenderToTexture(const Camera& camera);

private:
    void DrawScreenCameras(std::span<const Camera* const> cameras, IVec2 size);

    GpuContext _context;
    int _samples;
    std::optional<RenderTexture> _multisampled;
    Subscription _drawing;
};

}  // namespace Engine
