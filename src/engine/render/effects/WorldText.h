#pragma once

#include <string>

#include "engine/render/effects/Facing.h"
#include "engine/render/scene/Renderer.h"

namespace Engine {

/// One line of text in the game's font, centred on its object.
class WorldText final : public Renderer {
public:
    std::string text;
    /// In world units.
    float fontSize = 1;
    /// Of black, as a share of the font size.
    float outline = 0.08f;
    Facing facing = Facing::Camera;

    WorldText();

    void Collect(DrawList& list) const override;

    REFLECT(WorldText, (Renderer), text, fontSize, outline, facing)
};

}  // namespace Engine
