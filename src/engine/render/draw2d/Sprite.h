#pragma once

#include "engine/render/gpu/Texture.h"

namespace Engine {

/// The parts of a sprite that do not stretch when it is drawn sliced, in the sprite's own pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// A picture from a PNG or SVG file. In 2D an SVG is rasterized for the size at which it is drawn, so it is crisp
/// in any window. Sizes and borders need no GL context.
class Sprite final : public Texture {
public:
    /// The size that the file states.
    [[nodiscard]] IVec2 Size() const override;
    /// An SVG states it on its root element: `data-border="12"`, or four numbers for left, bottom, right and top.
    [[nodiscard]] const SpriteBorder& Border() const;

    [[nodiscard]] unsigned Resolve() const override;
};

}  // namespace Engine
