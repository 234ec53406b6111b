/*
 * Stores a graphic's look and tells the caching hooks when it really changes. Cross-fades act on
 * the tint alone, with separate tweens for its colour and its alpha, so the two can run side by
 * side and a new fade replaces only its own kind. They call no dirty hook.
 */
#include "engine/ui/core/Graphic.h"

#include "engine/tween/ValueTween.h"

namespace Engine {

void Graphic::SetColor(Color color) {
    if (std::exchange(_color, color) != color) SetVerticesDirty();
}

void Graphic::SetGreyscale(bool greyscale) {
    if (std::exchange(_greyscale, greyscale) != greyscale) SetMaterialDirty();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    CrossFadeColor(target, duration, ignoreTimeScale, useAlpha, true);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (useRGB) FadeRGB(target, duration, ignoreTimeScale);
    if (useAlpha) FadeAlpha(target.a, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    FadeAlpha(alpha, duration, ignoreTimeScale);
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetMaterialDirty();
    SetVerticesDirty();
}

void Graphic::FadeRGB(Color target, float duration, bool ignoreTimeScale) {
    // Keeps the current alpha, which the other tween may be changing at the same time.
    const auto set = [this](Color color) { _tint = color.WithAlpha(_tint.a); };
    // Killed even when the tint is then set at once, or the old fade would go on and overwrite it.
    _rgbFade.Kill();
    if (duration <= 0 || !IsActiveAndEnabled() || target.WithAlpha(_tint.a) == _tint) return set(target);
    _rgbFade = TweenValue(
                   Guard(), [this] { return _tint; }, set, target, duration)
                   .SetEase(Ease::Linear)
                   .SetUnscaledTime(ignoreTimeScale);
}

void Graphic::FadeAlpha(float target, float duration, bool ignoreTimeScale) {
    const auto set = [this](float alpha) { _tint.a = alpha; };
    _alphaFade.Kill();
    // Without a running time, an active graphic or a difference to cover, the target is set
    // directly and no tween is made.
    if (duration <= 0 || !IsActiveAndEnabled() || target == _tint.a) return set(target);
    _alphaFade = TweenValue(
                     Guard(), [this] { return _tint.a; }, set, target, duration)
                     .SetEase(Ease::Linear)
                     .SetUnscaledTime(ignoreTimeScale);
}

}  // namespace Engine
