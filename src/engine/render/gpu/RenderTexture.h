#pragma once

#include "engine/render/gpu/Texture.h"

namespace Engine {

/// A texture that cameras and passes draw into. It may be made, sized and released with no GL context.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(IVec2 size, int depthBits = 16);

    [[nodiscard]] IVec2 Size() const override;
    [[nodiscard]] unsigned Resolve() const override;
};

}  // namespace Engine
