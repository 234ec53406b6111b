#pragma once

#include <array>
#include <optional>

#include "engine/render/draw2d/Sprite.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/graphics/Fill.h"

namespace Engine {

/// A sprite, or without one a panel of plain colour, which may have round corners, a border and a shadow.
/// A sprite that has borders is drawn sliced. Any image can be partly filled.
class Image : public Graphic, public ILayoutElement {
public:
    [[nodiscard]] const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite);
    /// Shown in place of the sprite while it is set.
    [[nodiscard]] const Sprite* OverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(const Sprite* sprite);
    [[nodiscard]] const Sprite* ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    /// Whether a sprite that is not sliced keeps its proportions, in the middle of the rect.
    [[nodiscard]] bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    /// 2 draws the borders of a sliced sprite half as thick.
    [[nodiscard]] float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier) { _pixelsPerUnitMultiplier = multiplier; }

    /// Clamped to 0..1.
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    [[nodiscard]] FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }

    /// Of a panel's corners; a large one gives a pill or a circle.
    [[nodiscard]] float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    void SetBorder(float width, Color color);

    void Draw(Batch2D& batch, const Rect& area, float groupAlpha) const override;
    [[nodiscard]] LayoutSize GetLayoutSize(Axis axis) const override;
    [[nodiscard]] LayoutPriority GetLayoutPriority() const override { return LayoutPriority::Graphic; }

private:
    void ChangeSprite(const Sprite*& field, const Sprite* sprite);

    [[nodiscard]] Paint MakePaint(float groupAlpha) const;
    void DrawPanel(Batch2D& batch, const Rect& area, float groupAlpha) const;
    void DrawSprite(Batch2D& batch, const Sprite& sprite, const Rect& area, const Paint& paint) const;

    const Sprite* _sprite = nullptr;
    const Sprite* _overrideSprite = nullptr;
    bool _preserveAspect = true;
    float _pixelsPerUnitMultiplier = 1;
    float _fillAmount = 1;
    FillOrigin _fillOrigin = FillOrigin::Left;
    /// From top to bottom, or from left to right. It multiplies the colour.
    std::optional<std::array<Color, 2>> _gradient;
    Axis _gradientAxis = Axis::Vertical;

    float _radius = 0;
    float _border = 0;
    Color _borderColor = Color::Black();
    /// How far below the panel its shadow lies.
    float _shadow = 0;
    Color _shadowColor{0, 0, 0, 0.35f};

    REFLECT(Image, (Graphic), _sprite, _preserveAspect, _pixelsPerUnitMultiplier, _fillAmount, _fillOrigin, _gradient,
            _gradientAxis, _radius, _border, _borderColor, _shadow, _shadowColor)
};

}  // namespace Engine
