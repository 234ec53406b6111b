#pragma once

#include <optional>

#include "engine/render/gpu/BitmapTexture.h"

namespace Engine {

/// A texture with characters of the game's font in a grid, one centred in each cell, row by row from the top left:
/// white, with a dark outline. For shaders that spell text themselves.
class GlyphSheet final : public Texture {
public:
    std::string symbols;
    IVec2 grid{10, 10};
    IVec2 cellSize{48, 48};
    /// In pixels.
    int fontSize = 44;
    float outline = 4;
    Color outlineColor = Color::Black();

    [[nodiscard]] IVec2 Size() const override { return grid * cellSize; }
    [[nodiscard]] unsigned Resolve() const override;

private:
    [[nodiscard]] Bitmap Draw() const;

    mutable std::optional<BitmapTexture> _texture;

    REFLECT(GlyphSheet, (Texture), symbols, grid, cellSize, fontSize, outline, outlineColor)
};

}  // namespace Engine
