/*
 * Samples an animation curve by relative progress, and turns a wanted world scale into a local one
 * by dividing out the parent's share.
 */
#include "generic/scene/EngineExt.h"

#include "runtime/core/Convert.h"

namespace Generic::EngineExt {

float EvaluateFromProgress(const Engine::AnimationCurve& curve, float progress) {
    const Engine::Keyframe& lastKey = At(curve.Keys(), CountOf(curve.Keys()) - 1);
    return curve.Evaluate(lastKey.time * progress);
}

void SetLossyScale(Engine::Transform& transform, Vec3 scale) {
    const Vec3 inherited = transform.Parent() ? transform.Parent()->WorldScale() : Vec3(1);
    Vec3 local = transform.LocalScale();
    // With a parent world scale of (2, 4, 0) and a wanted scale of (6, 6, 6), x becomes 3, y
    // becomes 1.5 and z keeps its old local value.
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        if (inherited[axis] != 0) local[axis] = scale[axis] / inherited[axis];
    }
    transform.SetLocalScale(local);
}

}  // namespace Generic::EngineExt
