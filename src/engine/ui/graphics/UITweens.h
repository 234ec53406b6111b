#pragma once

#include "engine/tween/ValueTween.h"

/// Tweens of the interface. Each dies with its target.
namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

ValueTween<Vec2> TweenAnchoredPosition(RectTransform& rect, Vec2 end, float duration);
ValueTween<float> TweenAnchoredPositionY(RectTransform& rect, float end, float duration);
ValueTween<Vec2> TweenPivot(RectTransform& rect, Vec2 end, float duration);
ValueTween<float> TweenFillAmount(Image& image, float end, float duration);
ValueTween<Color> TweenColor(Graphic& graphic, Color end, float duration);
/// The alpha of its colour.
ValueTween<float> TweenAlpha(Graphic& graphic, float end, float duration);
ValueTween<float> TweenAlpha(CanvasGroup& group, float end, float duration);

}  // namespace Engine
