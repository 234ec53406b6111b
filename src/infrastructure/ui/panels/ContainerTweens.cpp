/*
 * Turns each move into a tween on the layout's canvas group or container and joins it to the
 * caller's sequence. The functions differ in target and tween; a shared template sets start, end,
 * duration and ease.
 */
#include "infrastructure/ui/panels/ContainerTweens.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/graphics/UITweens.h"
#include "infrastructure/ui/layouts/UIBaseContainerLayout.h"

namespace Infrastructure::ContainerTweens {

using namespace Engine;

namespace {

// `Target` is deduced from the tween function alone; `type_identity_t` lets the argument convert
// to it.
template <class Target, class Value, class T>
void Join(Sequence& sequence, ValueTween<Value> (*tween)(Target&, Value, float), std::type_identity_t<Target>& target,
          const Move<T>& move) {
    EnsureSequence(sequence).Join(
        tween(target, Value(move.to), move.duration).From(Value(move.from)).SetEase(move.ease));
}

}  // namespace

void JoinFade(Sequence& sequence, const UIBaseContainerLayout& layout, const Move<float>& alpha) {
    // Naming the types settles which `TweenAlpha` is meant, should it have overloads.
    if (layout.canvasGroup) Join<CanvasGroup, float>(sequence, TweenAlpha, *layout.canvasGroup, alpha);
}

void JoinScale(Sequence& sequence, const UIBaseContainerLayout& layout, const Move<float>& scale) {
    Join(sequence, TweenScale, *layout.container, scale);
}

void JoinSlide(Sequence& sequence, const UIBaseContainerLayout& layout, const Move<Vec2>& position) {
    Join(sequence, TweenAnchoredPosition, *layout.container, position);
}

void JoinSlideY(Sequence& sequence, const UIBaseContainerLayout& layout, const Move<float>& y) {
    Join(sequence, TweenAnchoredPositionY, *layout.container, y);
}

}  // namespace Infrastructure::ContainerTweens
