#pragma once

#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/Texture.h"

namespace Engine {

/// Eight bits for each of the four channels.
enum class RenderTextureFormat { Argb32 };
REFLECT_ENUM(RenderTextureFormat, Argb32)

/// A texture that cameras and passes draw into; it starts clear. It may be made, created and released with no GL
/// context, and takes memory on the GPU only once something is drawn into it.
class RenderTexture final : public Texture {
public:
    /// `depthBits` is 0 for no depth buffer. Each side is at least one pixel.
    explicit RenderTexture(IVec2 size, int depthBits = 16, RenderTextureFormat format = RenderTextureFormat::Argb32);

    [[nodiscard]] IVec2 Size() const override { return _size; }
    [[nodiscard]] int DepthBits() const { return _depthBits; }
    [[nodiscard]] RenderTextureFormat Format() const { return _format; }

    /// Samples to the pixel; above 1, edges are smoothed. A change drops the picture.
    void SetSamples(int samples);

    /// Drawing into it does this too.
    void Create() { _isCreated = true; }
    /// Frees the memory and drops the picture.
    void Release();
    [[nodiscard]] bool IsCreated() const { return _isCreated; }

    [[nodiscard]] unsigned Resolve() const override { return _storage.color.Name(); }

    // These need a context.

    /// Makes it the target.
    void Bind();
    /// Makes what was drawn since `Bind` its picture.
    void Finish();
    /// Copies its picture over the window's buffer, which has its size.
    void CopyToScreen() const;
    [[nodiscard]] Bitmap ReadPixels() const;

private:
    struct Storage {
        GlObject color;
        GlObject depth;
        GlObject framebuffer;
        GlObject multisampledColor;
        GlObject multisampledFramebuffer;
    };

    void Allocate();

    IVec2 _size;
    int _depthBits;
    RenderTextureFormat _format;
    int _samples = 1;
    bool _isCreated = false;
    Storage _storage;
};

}  // namespace Engine
