#pragma once

#include <memory>

#include "engine/render/gpu/Bitmap.h"

namespace Engine {

/// A glyph as pixels: white, with its coverage as alpha.
struct GlyphBitmap {
    Bitmap bitmap;
    /// From the pen to the bitmap's lowest corner, in pixels.
    IVec2 offset;
};

/// A typeface. Metrics are for a font size of 1, scale linearly with the size, and need no GL context.
/// A character that the face lacks is measured and drawn as its replacement box.
class Font {
public:
    /// Throws when the file is no font. `weight` thickens every stroke, by a share of the font size.
    explicit Font(const Path& file, float weight = 0);
    ~Font();

    /// The game's face: bold and rounded, with Latin, Greek and Cyrillic.
    [[nodiscard]] static const Font& Default();

    /// From the baseline up to the top of a line.
    [[nodiscard]] float Ascent() const;
    /// From the baseline down to the bottom of a line; positive.
    [[nodiscard]] float Descent() const;
    /// From one baseline to the next.
    [[nodiscard]] float LineHeight() const;
    /// The height of capitals and digits: centre this, and a label looks centred.
    [[nodiscard]] float CapHeight() const;

    [[nodiscard]] bool HasGlyph(char32_t character) const;
    /// How far the pen moves past the character.
    [[nodiscard]] float Advance(char32_t character) const;
    /// What to add to the advance of `left` when `right` follows it.
    [[nodiscard]] float Kerning(char32_t left, char32_t right) const;

    /// The glyph at a font size in pixels, grown by `outline` pixels on every side. Empty for a blank.
    [[nodiscard]] GlyphBitmap Rasterize(char32_t character, int size, float outline = 0) const;

    /// Never shared with another font, not even one that has been destroyed.
    [[nodiscard]] uint32_t Serial() const { return _serial; }

private:
    struct Face;

    std::unique_ptr<Face> _face;
    uint32_t _serial;
};

}  // namespace Engine
