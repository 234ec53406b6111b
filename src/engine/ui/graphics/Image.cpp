/*
 * Draws a sprite or, if none is shown, a panel of plain colour. Both use a Paint from MakePaint,
 * in which colour, gradient and group alpha are already combined. Sectors and parts of unsliced
 * sprites go to Fill as polygons, while panels and sliced sprites are drawn whole into the smaller
 * rect of a straight fill, so their corners and borders stay complete.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/render/draw2d/Batch2D.h"
#include "engine/ui/graphics/Fill.h"

namespace Engine {
namespace {

Rect FitInside(const Rect& area, Vec2 proportions) {
    // The tighter axis decides: a square of 50 in an area of 200 by 100 has scales 4 and 2, and
    // becomes 100 by 100 in the middle.
    const Vec2 scales = area.Size() / proportions;
    const Vec2 half = proportions * glm::min(scales.x, scales.y) / 2.f;
    return Rect::FromMinMax(area.Center() - half, area.Center() + half);
}

bool IsSliced(const Sprite& sprite) {
    return sprite.Border() != SpriteBorder();
}

}  // namespace

void Image::SetSprite(const Sprite* sprite) {
    ChangeSprite(_sprite, sprite);
}

void Image::SetOverrideSprite(const Sprite* sprite) {
    ChangeSprite(_overrideSprite, sprite);
}

void Image::ChangeSprite(const Sprite*& field, const Sprite* sprite) {
    if (std::exchange(field, sprite) != sprite) SetAllDirty();
}

void Image::SetBorder(float width, Color color) {
    _border = width;
    _borderColor = color;
}

LayoutSize Image::GetLayoutSize(Axis axis) const {
    // Goes by the sprite and not by its override, so an override leaves the preferred size alone.
    if (!_sprite || IsSliced(*_sprite)) return {};
    return {.preferred = Along(Vec2(_sprite->Size()), axis)};
}

void Image::Draw(Batch2D& batch, const Rect& area, float groupAlpha) const {
    if (area.width <= 0 || area.height <= 0 || _fillAmount <= 0) return;
    if (const Sprite* sprite = ShownSprite()) {
        DrawSprite(batch, *sprite, area, MakePaint(groupAlpha));
    } else {
        DrawPanel(batch, area, groupAlpha);
    }
}

Paint Image::MakePaint(float groupAlpha) const {
    Paint paint{.color = Shade(GetColor(), groupAlpha),
                .horizontal = _gradientAxis == Axis::Horizontal,
                .greyscale = Greyscale()};
    if (_gradient) {
        // The end comes first, because the next line overwrites the colour that both are
        // multiplied with.
        paint.endColor = paint.color * _gradient->back();
        paint.color = paint.color * _gradient->front();
    }
    return paint;
}

void Image::DrawPanel(Batch2D& batch, const Rect& area, float groupAlpha) const {
    const Paint paint = MakePaint(groupAlpha);
    const Fill fill{_fillOrigin, _fillAmount};
    if (fill.IsSector()) return fill.Draw(batch, area, _radius, paint, {});

    // The trim fades with the panel's colour, unless that is clear: then the border is all there is to see.
    const float trimAlpha = groupAlpha * (GetColor() == Color() ? 1 : GetColor().a);
    const auto trim = [&](Color color) { return Paint{.color = Shade(color, trimAlpha), .greyscale = Greyscale()}; };
    const Rect rect = fill.PartOf(area);
    // Drawn before the panel, which covers it, and lowered by subtracting, as y is up. The border
    // comes last, on top.
    if (_shadow != 0)
        batch.FillRoundedRect({rect.x, rect.y - _shadow, rect.width, rect.height}, _radius, trim(_shadowColor));
    if (_radius > 0) {
        batch.FillRoundedRect(rect, _radius, paint);
    } else {
        batch.FillRect(rect, paint);
    }
    if (_border > 0) batch.StrokeRoundedRect(rect, _radius, _border, trim(_borderColor));
}

void Image::DrawSprite(Batch2D& batch, const Sprite& sprite, const Rect& area, const Paint& paint) const {
    const Fill fill{_fillOrigin, _fillAmount};
    if (IsSliced(sprite) && !fill.IsSector()) {
        constexpr float SMALLEST_MULTIPLIER = 0.01f;
        // The lower bound keeps a multiplier of 0 from dividing by zero; it gives a scale of 100.
        const float borderScale = 1 / std::max(SMALLEST_MULTIPLIER, _pixelsPerUnitMultiplier);
        return batch.DrawSlicedSprite(sprite, fill.PartOf(area), borderScale, paint);
    }

    const Rect rect = _preserveAspect && !FillsScreen() ? FitInside(area, sprite.Size()) : area;
    if (_fillAmount >= 1) return batch.DrawSprite(sprite, rect, paint);
    // The region is for the whole rect, since Fill does the cutting itself.
    fill.Draw(batch, rect, 0, paint, batch.RegionOf(sprite, rect.Size()));
}

}  // namespace Engine
