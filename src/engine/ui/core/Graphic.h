#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Engine {

class Batch2D;

/// Something on a canvas that is drawn and that pointers hit. This base draws nothing, so it serves as a hit area.
/// What shows is its colour × a tint, which only the cross-fades change, × the alpha of the groups above it.
class Graphic : public UIBehaviour {
public:
    [[nodiscard]] virtual Color GetColor() const { return _color; }
    virtual void SetColor(Color color);

    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }
    [[nodiscard]] bool Greyscale() const { return _greyscale; }
    void SetGreyscale(bool greyscale);
    /// A backdrop: it covers the whole screen, whatever its rect and the masks above it, also beside a narrow canvas.
    [[nodiscard]] bool FillsScreen() const { return _fillsScreen; }
    void SetFillsScreen(bool fills) { _fillsScreen = fills; }

    [[nodiscard]] Color Tint() const { return _tint; }
    /// The five-value form with `useRGB`.
    virtual void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    /// Fades the tint, in place of any fade of the same channels. While it is inactive the tint changes at once.
    virtual void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB);
    virtual void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Hooks for kinds that cache what they draw. Enabling calls all three.

    /// Its colour, size or content changed.
    virtual void SetVerticesDirty() {}
    /// Its texture or its greyscale flag changed.
    virtual void SetMaterialDirty() {}
    /// The room that it asks for changed.
    virtual void SetLayoutDirty() { MarkLayoutForRebuild(); }
    void SetAllDirty();

    /// Adds it to a batch whose transform is set. `area` is its rect, or the screen for a backdrop.
    virtual void Draw(Batch2D&, [[maybe_unused]] const Rect& area, [[maybe_unused]] float groupAlpha) const {}

    void OnRectSizeChanged() override { SetVerticesDirty(); }

protected:
    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

    /// `color` under the tint and the groups' alpha.
    [[nodiscard]] Color Shade(Color color, float groupAlpha) const {
        return color * _tint * Color{1, 1, 1, groupAlpha};
    }

private:
    void FadeRGB(Color target, float duration, bool ignoreTimeScale);
    void FadeAlpha(float target, float duration, bool ignoreTimeScale);

    Color _color = Color::White();
    bool _raycastTarget = true;
    bool _greyscale = false;
    bool _fillsScreen = false;

    Color _tint = Color::White();
    Tween _rgbFade;
    Tween _alphaFade;

    REFLECT(Graphic, (UIBehaviour), _color, _raycastTarget, _greyscale, _fillsScreen)
};

}  // namespace Engine
