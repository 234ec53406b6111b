/*
 * Turns authored values into engine tweens that move, pivot, turn or scale one transform.
 * Validation fills in a missing root; Create then reads its targets as they stand at that moment
 * and hands the tween to Shape with an optional start value. Without a root or a needed target the
 * result is an empty tween.
 */
#include "infrastructure/ui/animation/PlacementTweens.h"

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/UITweens.h"

namespace Infrastructure {

using namespace Engine;

void TransformAnimationTween::OnValidate(SceneObject& owner) {
    if (!root) root = owner.GetTransform();
}

Tween MoveToTargetAnimationTween::Create() const {
    if (!root || !target) return {};

    // Local positions are relative to each object's own parent, so with useLocal the root meets
    // the target only if their parents' frames agree.
    const auto placeOf = useLocal ? &Transform::LocalPosition : &Transform::Position;
    const auto move = useLocal ? &TweenLocalPosition : &TweenPosition;
    const auto start = startTarget ? std::optional(std::invoke(placeOf, *startTarget)) : std::nullopt;
    return Shape(move(*root, std::invoke(placeOf, *target), duration), start);
}

Tween PivotToTargetAnimationTween::Create() const {
    RectTransform* rect = root.As<RectTransform>();
    if (!rect || !target) return {};

    const auto start = startTarget ? std::optional(startTarget->Pivot()) : std::nullopt;
    return Shape(TweenPivot(*rect, target->Pivot(), duration), start);
}

Tween RotateAnimationTween::Create() const {
    const auto rotate = useLocal ? &TweenLocalRotation : &TweenRotation;
    return root ? Shape(rotate(*root, endValue, duration, mode), startValue) : Tween();
}

Tween ScaleAnimationTween::Create() const {
    return root ? Shape(TweenScale(*root, endValue, duration), startValue) : Tween();
}

}  // namespace Infrastructure
