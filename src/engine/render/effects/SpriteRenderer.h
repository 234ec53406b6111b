#pragma once

#include "engine/render/draw2d/Sprite.h"
#include "engine/render/effects/Facing.h"
#include "engine/render/scene/Renderer.h"

namespace Engine {

/// An unlit picture in the world, centred on its object.
class SpriteRenderer final : public Renderer {
public:
    /// Without one it shows the material's texture, or a plain rectangle.
    const Sprite* sprite = nullptr;
    Vec2 size{1, 1};
    Facing facing = Facing::Camera;

    SpriteRenderer();

    void Collect(DrawList& list) const override;

    REFLECT(SpriteRenderer, (Renderer), sprite, size, facing)
};

}  // namespace Engine
