#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw2d/Sprite.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

struct PlacedGlyph;

/// A UTF-8 text, with the markup of `RichText`. Unless told otherwise it is centred, wraps, shrinks when it would not
/// fit its rect, and lets pointers through.
class Label : public Graphic, public ILayoutElement {
public:
    Label() { SetRaycastTarget(false); }

    /// As it was set, tags included.
    [[nodiscard]] const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    [[nodiscard]] bool IsRichText() const { return _richText; }
    void SetRichText(bool isRich);

    /// With auto size, the largest that it takes.
    [[nodiscard]] float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    [[nodiscard]] bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool autoSize);
    [[nodiscard]] Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    [[nodiscard]] bool Wraps() const { return _wrap; }
    void SetWrap(bool wrap);

    /// At the full font size: on unwrapped lines, and wrapped to the rect's present width.
    [[nodiscard]] float PreferredWidth() const;
    [[nodiscard]] float PreferredHeight() const;
    /// The size at which it is drawn.
    [[nodiscard]] float FittedFontSize() const { return Block().fontSize; }
    /// Whether it leaves its rect, or has to split a word, even at its smallest.
    [[nodiscard]] bool Overflows() const;

    // Indexes count shown characters, and places are in the rect's own space.

    /// The line of no width that stands before a character, or after the last.
    [[nodiscard]] Rect CaretAt(int index) const;
    [[nodiscard]] int CaretNearest(Vec2 point) const;

    void Draw(Batch2D& batch, const Rect& area, float groupAlpha) const override;
    [[nodiscard]] LayoutSize GetLayoutSize(Axis axis) const override;
    [[nodiscard]] LayoutPriority GetLayoutPriority() const override { return LayoutPriority::Graphic; }

private:
    void Invalidate();

    [[nodiscard]] const std::vector<StyledCharacter>& Characters() const;
    [[nodiscard]] const TextBlock& Block() const;
    [[nodiscard]] TextFormat FormatFor(float width) const;
    /// Where the line's x = 0 meets the top of the block.
    [[nodiscard]] Vec2 OriginOf(const TextBlock::Line& line) const;
    [[nodiscard]] Color ColorOf(const TextStyle& style, float groupAlpha) const;
    /// Its inline sprite and its underline.
    void DrawExtras(Batch2D& batch, const StyledCharacter& character, const PlacedGlyph& glyph, float width) const;

    std::string _text;
    float _fontSize = 24;
    float _minFontSize = 10;
    bool _autoSize = true;
    bool _wrap = true;
    bool _richText = true;
    Alignment _alignment = Alignment::Center;
    float _lineSpacing = 1;
    /// The outline's width and the shadow's drop are shares of the font size.
    float _outline = 0;
    Color _outlineColor = Color::Black();
    float _shadow = 0;
    Color _shadowColor{0, 0, 0, 0.5f};
    /// What `<sprite=0>` and so on show.
    std::vector<const Sprite*> _sprites;

    mutable std::optional<std::vector<StyledCharacter>> _characters;
    mutable std::optional<TextBlock> _block;
    mutable Vec2 _blockBox{0};

    REFLECT(Label, (Graphic), _text, _fontSize, _minFontSize, _autoSize, _wrap, _richText, _alignment, _lineSpacing,
            _outline, _outlineColor, _shadow, _shadowColor, _sprites)
};

}  // namespace Engine
