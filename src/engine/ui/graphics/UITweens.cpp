/*
 * Builds tweens that carry one property of an interface object to an end value over a duration. A
 * property with its own getter and setter goes straight to `TweenProperty`. Where only one
 * component of a vector or colour moves, a pair of lambdas does the reading and writing through
 * `TweenValue`.
 */
#include "engine/ui/graphics/UITweens.h"

#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace Engine {

ValueTween<Vec2> TweenAnchoredPosition(RectTransform& rect, Vec2 end, float duration) {
    return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, duration);
}

ValueTween<float> TweenAnchoredPositionY(RectTransform& rect, float end, float duration) {
    const auto get = [&rect] { return rect.AnchoredPosition().y; };
    // Reads x afresh at each step, so that something else may move the rect sideways meanwhile.
    const auto set = [&rect](float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); };
    // The lambdas hold a plain reference, so the guard has to tie the tween to the rect's life.
    return TweenValue(rect.Guard(), get, set, end, duration);
}

ValueTween<Vec2> TweenPivot(RectTransform& rect, Vec2 end, float duration) {
    return TweenProperty(rect, &RectTransform::Pivot, &RectTransform::SetPivot, end, duration);
}

ValueTween<float> TweenFillAmount(Image& image, float end, float duration) {
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, end, duration);
}

ValueTween<Color> TweenColor(Graphic& graphic, Color end, float duration) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

ValueTween<float> TweenAlpha(Graphic& graphic, float end, float duration) {
    const auto get = [&graphic] { return graphic.GetColor().a; };
    const auto set = [&graphic](float alpha) { graphic.SetColor(graphic.GetColor().WithAlpha(alpha)); };
    return TweenValue(graphic.Guard(), get, set, end, duration);
}

ValueTween<float> TweenAlpha(CanvasGroup& group, float end, float duration) {
    return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, end, duration);
}

}  // namespace Engine
