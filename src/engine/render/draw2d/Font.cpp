/*
 * Measures and rasterizes characters through FreeType. Metrics are read in the font's own units,
 * divided by the em and cached for each character in Face. Rasterize takes the glyph index from
 * that cache, then loads the outline at a pixel size, thickens it and copies its coverage into a
 * bitmap whose rows run upwards. Even const methods write to the cache and to FreeType's single
 * glyph slot, so calls on one font must not overlap between threads.
 */
#include "engine/render/draw2d/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "runtime/core/Convert.h"
#include "runtime/core/Static.h"

namespace Engine {

namespace {

constexpr auto DEFAULT_FILE = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
/// Even the bold cut of the face is too light to read over a battle.
constexpr float DEFAULT_WEIGHT = 0.035f;

/// FreeType counts in sixty-fourths of a pixel.
FT_Pos ToSubpixels(float pixels) {
    return Saturate(pixels * 64);
}

// FreeType measures left and top from the pen to the upper left pixel. A glyph of 10 rows with a
// top of 8 reaches 2 pixels below the baseline, and the margin makes its offset -3.
GlyphBitmap ToGlyphBitmap(const FT_BitmapGlyphRec& glyph) {
    const IVec2 size(glyph.bitmap.width, glyph.bitmap.rows);
    if (size.x == 0 || size.y == 0) return {};

    // A clear margin lets the edge fade out when the glyph lands between pixels.
    GlyphBitmap result{Bitmap(size + 2), {glyph.left - 1, glyph.top - size.y - 1}};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The pitch, not the width, leads from row to row, since rows may be padded.
            const uint8_t coverage = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
            // FreeType's first row is the top one: of 10 rows it lands in row 10 and the last in
            // row 1, which leaves 0 and 11 clear. Equal channels are white in premultiplied alpha.
            result.bitmap.SetPixel({x + 1, size.y - y}, {coverage, coverage, coverage, coverage});
        }
    }
    return result;
}

}  // namespace

struct Font::Face {
    struct Glyph {
        FT_UInt index = 0;
        float advance = 0;
    };

    // Closes the face as well, which belongs to the library. It also runs when the Font
    // constructor throws.
    ~Face() { FT_Done_FreeType(library); }

    [[nodiscard]] float ToEm(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }

    // Characters that the face lacks are cached too, with index 0. References into the map survive
    // later insertions.
    const Glyph& Find(char32_t character) {
        const auto [entry, added] = glyphs.try_emplace(character);
        if (added) {
            const FT_UInt index = FT_Get_Char_Index(face, character);
            // Unscaled, the advance does not depend on the pixel size that Rasterize set last.
            const bool loaded = FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) == 0;
            const float advance = loaded ? ToEm(face->glyph->advance.x) : 0;
            // Combining marks take no room, however thick they are.
            entry->second = {index, advance > 0 ? advance + weight / 2 : 0};
        }
        return entry->second;
    }

    // Swaps the glyph for the outer border of a stroke with radius `pixels`. When FreeType fails,
    // the old glyph stays and is drawn without the growth.
    void Grow(FT_Glyph& glyph, float pixels) const {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library, &stroker) != 0) return;
        FT_Stroker_Set(stroker, ToSubpixels(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float weight = 0;
    float capHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

Font::Font(const Path& file, float weight) : _face(std::make_unique<Face>()), _serial(++Static<uint32_t, Font>()) {
    FT_Face& face = _face->face;
    if (FT_Init_FreeType(&_face->library) != 0 || FT_New_Face(_face->library, file.c_str(), 0, &face) != 0 ||
        !FT_IS_SCALABLE(face)) {
        throw IOException(fmt::format("Cannot read the font [ {} ].", file.string()));
    }
    // Must be set before the first Find, which caches it within the advances.
    _face->weight = weight;
    const bool hasCapital = FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0;
    _face->capHeight = _face->ToEm(hasCapital ? face->glyph->metrics.horiBearingY : face->ascender);
}

Font::~Font() = default;

const Font& Font::Default() {
    // Gives the font its arguments, since Static is called with none.
    struct DefaultFont {
        Font font{DEFAULT_FILE, DEFAULT_WEIGHT};
    };
    return Static<DefaultFont>().font;
}

float Font::Ascent() const {
    return _face->ToEm(_face->face->ascender);
}

float Font::Descent() const {
    // FreeType counts the descender upwards, so it is negative below the baseline.
    return -_face->ToEm(_face->face->descender);
}

float Font::LineHeight() const {
    return _face->ToEm(_face->face->height);
}

float Font::CapHeight() const {
    return _face->capHeight;
}

bool Font::HasGlyph(char32_t character) const {
    return _face->Find(character).index != 0;
}

float Font::Advance(char32_t character) const {
    return _face->Find(character).advance;
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (!FT_HAS_KERNING(_face->face)) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(_face->face, _face->Find(left).index, _face->Find(right).index, FT_KERNING_UNSCALED, &kerning);
    return _face->ToEm(kerning.x);
}

GlyphBitmap Font::Rasterize(char32_t character, int size, float outline) const {
    const FT_UInt index = _face->Find(character).index;
    const FT_Face face = _face->face;
    // A copy of the slot's outline that this method owns and has to release.
    FT_Glyph glyph = nullptr;
    // Unhinted, so that the shapes scale exactly as the metrics do.
    if (size <= 0 || FT_Set_Pixel_Sizes(face, 0, size) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }

    // The weight counts half on each side, the outline in full: at size 44, a weight of 0.035 and
    // an outline of 4 give 0.77 + 4 = 4.77 pixels.
    const float growth = _face->weight * static_cast<float>(size) / 2 + outline;
    if (growth > 0) _face->Grow(glyph, growth);

    GlyphBitmap result;
    // On success the bitmap replaces the outline and frees it; on failure the outline remains.
    // Either way one glyph is left to release below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        result = ToGlyphBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace Engine
