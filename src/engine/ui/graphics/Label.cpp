/*
 * Lays out and draws text with styles and inline sprites, and places carets in it. Characters
 * parses the text and Block breaks it into lines; both keep their result until Invalidate drops
 * it, and Block also starts again when the rect's size differs from the one it was made for.
 * Drawing, carets and Overflows share that block. OriginOf takes its coordinates, which run down
 * from the top, into the rect's space, where y is up. Preferred sizes are worked out afresh at the
 * full font size.
 */
#include "engine/ui/graphics/Label.h"

#include <algorithm>

#include "engine/render/draw2d/Batch2D.h"
#include "engine/render/draw2d/Font.h"
#include "runtime/core/Convert.h"

namespace Engine {
namespace {

// Shares of the font size.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float SPRITE_SIZE = 1.1f;
constexpr float SPRITE_GAP = 0.15f;
/// Bold is the glyph drawn twice, this far apart.
constexpr float BOLD_SPREAD = 0.04f;
constexpr float UNDERLINE_DROP = 0.16f;
constexpr float UNDERLINE_THICKNESS = 0.07f;

// A space counts, as its advance comes from the font. Control characters and the zero-width space
// do not.
bool HasGlyph(const StyledCharacter& character) {
    return !character.sprite && character.code >= U' ' && character.code != U'\u200B';
}

/// The game's face, with its capitals in the middle of the line.
class FontMetrics final : public TextMetrics {
public:
    float Advance(const StyledCharacter& character) const override {
        if (character.sprite) return SPRITE_SIZE + SPRITE_GAP;
        // Has to come before HasGlyph, which turns a tab away and would leave it no width.
        if (character.code == U'\t') return 4 * _font.Advance(U' ');
        return HasGlyph(character) ? _font.Advance(character.code) + (character.style.bold ? BOLD_SPREAD : 0) : 0;
    }
    float Kerning(const StyledCharacter& left, const StyledCharacter& right) const override {
        return HasGlyph(left) && HasGlyph(right) ? _font.Kerning(left.code, right.code) : 0;
    }
    // Shares the spare height out evenly: capitals 0.7 high give an ascent of 0.95 and a descent
    // of 0.25, so 0.25 is free above them as well as below.
    float Ascent() const override { return (LINE_HEIGHT + _font.CapHeight()) / 2; }
    float Descent() const override { return LINE_HEIGHT - Ascent(); }

private:
    const Font& _font = Font::Default();
};

}  // namespace

void Label::SetText(std::string text) {
    if (_text == text) return;
    _text = std::move(text);
    Invalidate();
}

void Label::SetRichText(bool isRich) {
    if (std::exchange(_richText, isRich) != isRich) Invalidate();
}

void Label::SetFontSize(float size) {
    if (std::exchange(_fontSize, size) != size) Invalidate();
}

void Label::SetAutoSize(bool autoSize) {
    if (std::exchange(_autoSize, autoSize) != autoSize) Invalidate();
}

void Label::SetWrap(bool wrap) {
    if (std::exchange(_wrap, wrap) != wrap) Invalidate();
}

float Label::PreferredWidth() const {
    return TextLayout::Break(Characters(), FontMetrics(), FormatFor(TextFormat::UNBOUNDED)).size.x;
}

float Label::PreferredHeight() const {
    // Wraps at the current width, so the width has to be settled before this height is of use.
    return TextLayout::Break(Characters(), FontMetrics(), FormatFor(GetRectTransform().Size().x)).size.y;
}

bool Label::Overflows() const {
    return !Characters().empty() && (Block().splitsWord || !Block().FitsIn(GetRectTransform().Size()));
}

LayoutSize Label::GetLayoutSize(Axis axis) const {
    return {.preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

Rect Label::CaretAt(int index) const {
    const TextBlock& block = Block();
    const auto holder = std::ranges::find_if(block.lines, [index](const auto& line) { return index < line.end; });
    const TextBlock::Line& line = holder == block.lines.end() ? block.lines.back() : *holder;
    const float x =
        index > line.begin && line.end > line.begin ? block.extents[std::min(index, line.end) - 1].right : 0;
    const Vec2 origin = OriginOf(line);
    return {origin.x + x, origin.y - line.bottom, 0, line.bottom - line.top};
}

int Label::CaretNearest(Vec2 point) const {
    const auto distance = [&](int index) {
        const Vec2 offset = glm::abs(CaretAt(index).Center() - point);
        // Pairs compare height first, so the nearest line wins before the nearest place within it.
        return std::pair(offset.y, offset.x);
    };
    int nearest = 0;
    // Goes up to the count itself, which is the caret after the last character. On a tie the lower
    // index stays.
    for (int index = 1; index <= CountOf(Characters()); ++index) {
        if (distance(index) < distance(nearest)) nearest = index;
    }
    return nearest;
}

void Label::Draw(Batch2D& batch, const Rect&, float groupAlpha) const {
    const TextBlock& block = Block();
    std::vector<PlacedGlyph> glyphs;
    glyphs.reserve(block.extents.size());
    for (const TextBlock::Line& line : block.lines) {
        const Vec2 start = OriginOf(line) - Vec2(0, line.baseline);
        for (int i = line.begin; i < line.end; ++i) {
            const StyledCharacter& character = Characters()[i];
            const auto [left, right] = block.extents[i];
            PlacedGlyph glyph{character.code, start + Vec2(left, 0), block.fontSize * character.style.scale,
                              ColorOf(character.style, groupAlpha)};
            // Comes before the check for a glyph, since a character that stands for a sprite has
            // none.
            DrawExtras(batch, character, glyph, right - left);
            if (!HasGlyph(character)) continue;

            glyphs.push_back(glyph);
            // The second copy of a bold glyph; at size 50 it lies 2 further right.
            glyph.pen.x += BOLD_SPREAD * glyph.size;
            if (character.style.bold) glyphs.push_back(glyph);
        }
    }
    batch.DrawGlyphs(Font::Default(), glyphs, {_outline, _outlineColor, {0, -_shadow}, _shadowColor});
}

void Label::DrawExtras(Batch2D& batch, const StyledCharacter& character, const PlacedGlyph& glyph, float width) const {
    const float x = glyph.pen.x;
    const float y = glyph.pen.y;
    if (character.style.underline) {
        batch.FillRect({x, y - UNDERLINE_DROP * glyph.size, width, UNDERLINE_THICKNESS * glyph.size}, {glyph.color});
    }

    const int index = character.sprite.value_or(-1);
    // Covers a character without a sprite, which has -1, as well as a number beyond the list and
    // an empty slot.
    if (index < 0 || index >= CountOf(_sprites) || !_sprites[index]) return;
    const float side = SPRITE_SIZE * glyph.size;
    const float middle = y + Font::Default().CapHeight() * glyph.size / 2;
    // The width includes the gap, so centring leaves half of it on each side: at size 20, a side
    // of 22 in a width of 25 leaves 1.5.
    batch.DrawSprite(*_sprites[index], {x + (width - side) / 2, middle - side / 2, side, side},
                     {.color = Color::White().WithAlpha(glyph.color.a), .greyscale = Greyscale()});
}

Color Label::ColorOf(const TextStyle& style, float groupAlpha) const {
    // A style's colour replaces the label's but still takes its alpha, so the whole text fades
    // together.
    const Color color = style.color ? Shade(*style.color, groupAlpha * GetColor().a) : Shade(GetColor(), groupAlpha);
    if (!Greyscale()) return color;
    // Worked out here because DrawGlyphs is given no greyscale flag, unlike DrawSprite. The
    // weights follow perceived brightness: pure red becomes 0.299.
    const float grey = glm::dot(Vec3(color.ToVec4()), {0.299f, 0.587f, 0.114f});
    return {grey, grey, grey, color.a};
}

void Label::Invalidate() {
    // The characters go too, even for a new font size, because parsing rich text depends on it.
    _characters.reset();
    _block.reset();
    SetLayoutDirty();
    SetVerticesDirty();
}

const std::vector<StyledCharacter>& Label::Characters() const {
    if (!_characters) _characters = _richText ? RichText::Parse(_text, _fontSize) : RichText::Literal(_text);
    return *_characters;
}

const TextBlock& Label::Block() const {
    const Vec2 box = GetRectTransform().Size();
    if (!_block || _blockBox != box) {
        // Without auto size the smallest size equals the normal one, which leaves no room to
        // shrink.
        _block =
            TextLayout::Fit(Characters(), FontMetrics(), FormatFor(box.x), box, _autoSize ? _minFontSize : _fontSize);
        _blockBox = box;
    }
    return *_block;
}

TextFormat Label::FormatFor(float width) const {
    return {.fontSize = _fontSize, .wrapWidth = _wrap ? width : TextFormat::UNBOUNDED, .lineSpacing = _lineSpacing};
}

Vec2 Label::OriginOf(const TextBlock::Line& line) const {
    const Rect& rect = GetRectTransform().GetRect();
    const Vec2 size(line.width, Block().size.y);
    return rect.Min() + (rect.Size() - size) * PointOf(_alignment) + Vec2(0, size.y);
}

}  // namespace Engine
