#pragma once

#include <memory>

#include "engine/render/gpu/Texture.h"
#include "engine/ui/core/Graphic.h"

namespace Engine {

/// Stretches a texture over its rect: what a camera draws into one shows live. Without a texture it draws nothing.
class RawImage : public Graphic {
public:
    [[nodiscard]] const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture> texture);

    [[nodiscard]] const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uv) { _uvRect = uv; }

    void Draw(Batch2D& batch, const Rect& area, float groupAlpha) const override;

private:
    std::shared_ptr<const Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};

    REFLECT(RawImage, (Graphic), _texture, _uvRect)
};

}  // namespace Engine
