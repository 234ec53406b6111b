#pragma once

#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/Texture.h"

namespace Engine {

struct Sampling {
    /// For a texture that is seen much smaller than it is.
    bool mipmaps = false;
    bool repeat = false;
};

/// A texture made from pixels in main memory. It keeps them, and uploads what has changed when it is next sampled.
class BitmapTexture final : public Texture {
public:
    explicit BitmapTexture(Bitmap bitmap, Sampling sampling = {}) : _bitmap(std::move(bitmap)), _sampling(sampling) {}

    [[nodiscard]] IVec2 Size() const override { return _bitmap.Size(); }
    [[nodiscard]] unsigned Resolve() const override;

    void Paste(const Bitmap& source, IVec2 position);

private:
    void Upload() const;

    Bitmap _bitmap;
    Sampling _sampling;
    mutable GlObject _texture;
    mutable int _dirtyBegin = 0;  // rows
    mutable int _dirtyEnd = 0;
};

namespace Internal {

/// Makes and binds a texture of eight bits a channel, with no pixels yet.
[[nodiscard]] GlObject CreateTexture(IVec2 size, Sampling sampling);

}  // namespace Internal
}  // namespace Engine
