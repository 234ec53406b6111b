/*
 * Draws each symbol into a cell of its own, outline first and white glyph above it, then pastes
 * the cells into one sheet. The first Resolve draws and keeps the texture, so the fields must be
 * set before it.
 */
#include "engine/render/draw2d/GlyphSheet.h"

#include "engine/render/draw2d/Font.h"
#include "runtime/core/Text.h"

namespace Engine {

namespace {

/// Lays a glyph over a cell in a colour; what sticks out is cut off.
void Stamp(Bitmap& cell, const GlyphBitmap& glyph, IVec2 pen, const Color& color) {
    const IVec2 corner = pen + glyph.offset;
    // With a corner at -2, drawing starts at cell pixel 0 and reads glyph pixel 2.
    const IVec2 begin = glm::max(corner, 0);
    const IVec2 end = glm::min(corner + glyph.bitmap.Size(), cell.Size());
    for (int y = begin.y; y < end.y; ++y) {
        for (int x = begin.x; x < end.x; ++x) {
            const float coverage = glyph.bitmap.Pixel(IVec2(x, y) - corner).ToColor().a * color.a;
            // The colour's alpha is already part of the coverage, so the blend aims at the opaque
            // colour.
            cell.SetPixel({x, y}, Color32::From(Lerp(cell.Pixel({x, y}).ToColor(), color.WithAlpha(1), coverage)));
        }
    }
}

}  // namespace

unsigned GlyphSheet::Resolve() const {
    if (!_texture) _texture.emplace(Draw(), Sampling{.mipmaps = true});
    return _texture->Resolve();
}

Bitmap GlyphSheet::Draw() const {
    if (glm::any(glm::lessThan(glm::min(grid, cellSize), IVec2(1)))) return {};
    const Font& font = Font::Default();
    Bitmap sheet(Size());

    size_t position = 0;
    for (int index = 0; index < grid.x * grid.y && position < symbols.size(); ++index) {
        const char32_t symbol = Text::NextCodePoint(symbols, position);
        const Vec2 extent = Vec2(font.Advance(symbol), font.CapHeight()) * static_cast<float>(fontSize);
        // Centres the advance and the capital height rather than the pixels, so all symbols share
        // one baseline.
        const IVec2 pen = glm::round((Vec2(cellSize) - extent) / 2.f);

        Bitmap cell(cellSize);
        if (outline > 0) Stamp(cell, font.Rasterize(symbol, fontSize, outline), pen, outlineColor);
        Stamp(cell, font.Rasterize(symbol, fontSize), pen, Color::White());
        // Rows count from the bottom: in a grid of 10 by 10, symbol 12 goes to column 2, row 10 -
        // 1 - 1 = 8.
        sheet.Paste(cell, IVec2(index % grid.x, grid.y - 1 - index / grid.x) * cellSize);
    }
    return sheet;
}

}  // namespace Engine
