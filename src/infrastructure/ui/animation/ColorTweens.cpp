/*
 * Builds the tweens that change the alpha of a canvas group or the color of graphics. Validation
 * looks for a missing target on the owner, and where a single target is still missing, `Create`
 * gives an empty tween, which the sequence leaves out.
 */
#include "infrastructure/ui/animation/ColorTweens.h"

#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/Graphic.h"
#include "engine/ui/graphics/UITweens.h"

namespace Infrastructure {

using namespace Engine;

namespace {

// Both ends keep the red, green and blue of this moment. Red at alpha 0.8, with start 0 and end 1,
// runs from (1, 0, 0, 0) to (1, 0, 0, 1).
ValueTween<Color> Fade(Graphic& graphic, std::optional<float> startAlpha, float alpha, float duration) {
    const Color color = graphic.GetColor();
    const ValueTween<Color> tween = TweenColor(graphic, color.WithAlpha(alpha), duration);
    return startAlpha ? tween.From(color.WithAlpha(*startAlpha)) : tween;
}

}  // namespace

Tween CanvasGroupAlphaAnimationTween::Create() const {
    return group ? Shape(TweenAlpha(*group, alpha, duration), startAlpha) : Tween();
}

void CanvasGroupAlphaAnimationTween::OnValidate(SceneObject& owner) {
    if (!group) group = owner.GetOrAddComponent<CanvasGroup>();
}

void GraphicAnimationTween::OnValidate(SceneObject& owner) {
    if (!graphic) graphic = owner.GetComponentInChildren<Graphic>();
}

Tween GraphicAlphaAnimationTween::Create() const {
    return graphic ? Fade(*graphic, startAlpha, alpha, duration).SetEase(ease) : Tween();
}

Tween GraphicColorAnimationTween::Create() const {
    if (!graphic) return {};

    Color end = color;
    std::optional<Color> start = startColor;
    // Both ends take the graphic's present alpha: at 0.4, an end of (1, 1, 1, 1) becomes (1, 1, 1,
    // 0.4).
    if (!alpha) {
        end.a = graphic->GetColor().a;
        if (start) start->a = end.a;
    }
    return Shape(TweenColor(*graphic, end, duration), start);
}

Tween GraphicsAlphaAnimationTween::Create() const {
    Sequence fades;
    for (Graphic* member : graphic) {
        // Joined fades run side by side, and missing members are passed over.
        if (member) EnsureSequence(fades).Join(Fade(*member, startAlpha, alpha, duration));
    }
    return fades.SetEase(ease);
}

}  // namespace Infrastructure
