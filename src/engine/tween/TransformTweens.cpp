/*
 * Builds the tweens that move, turn and scale a transform. Position and scale pass a getter and a
 * setter to `TweenProperty` and so run in a straight line. Rotations read Euler angles as their
 * start but write quaternions, so they bring a shape of their own, as the punch does. The
 * transform's guard goes into each tween and is tested before a shape runs, so the captured
 * reference is not used once the transform is gone.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// `std::remainder` brings each axis into -180…180, so a turn from 350 to 10 is +20 and not -340.
Vec3 ShortestTurn(Vec3 from, Vec3 to) {
    const Vec3 turn = to - from;
    return {std::remainder(turn.x, 360.f), std::remainder(turn.y, 360.f), std::remainder(turn.z, 360.f)};
}

// In the two Add modes a factor on the left turns about the outer axes, one on the right about the
// object's own. The angles are scaled before they become a quaternion, so adding 720 really turns
// twice.
Quat RotationAt(RotateMode mode, Vec3 start, Vec3 end, float progress) {
    switch (mode) {
        case RotateMode::Shortest: return FromEuler(start + ShortestTurn(start, end) * progress);
        case RotateMode::WorldAxisAdd: return FromEuler(end * progress) * FromEuler(start);
        case RotateMode::LocalAxisAdd: return FromEuler(start) * FromEuler(end * progress);
        case RotateMode::Beyond360: break;
    }
    return FromEuler(LerpUnclamped(start, end, progress));
}

ValueTween<Vec3> Rotate(Transform& transform, Vec3 (Transform::*get)() const, void (Transform::*set)(Quat), Vec3 end,
                        float duration, RotateMode mode) {
    const auto shape = [&transform, set, end, mode](Vec3 start, float progress) {
        (transform.*set)(RotationAt(mode, start, end, progress));
    };
    return {transform.Guard(), {&transform, get}, shape, duration};
}

/// Where swing number `index` ends, as a fraction of the punch: to alternate sides, each less far than the last.
float SwingEnd(float index, float swingCount, float elasticity) {
    if (index < 0) return 0;
    // Five swings with an elasticity of 1 end at 1, -0.75, 0.5, -0.25 and 0. The divisor is one
    // less than the count so that the last one lands on rest.
    const float reach = 1 - index / (swingCount - 1);
    return std::fmod(index, 2.f) == 0 ? reach : -reach * elasticity;
}

float PunchAt(float progress, float swingCount, float elasticity) {
    // Here the index would be one past the last swing, and its reach below zero.
    if (progress >= 1) return 0;
    const float index = std::floor(progress * swingCount);
    return Lerp(SwingEnd(index - 1, swingCount, elasticity), SwingEnd(index, swingCount, elasticity),
                Evaluate(Ease::OutQuad, progress * swingCount - index));
}

}  // namespace

ValueTween<Vec3> TweenPosition(Transform& transform, Vec3 end, float duration) {
    return TweenProperty(transform, &Transform::Position, &Transform::SetPosition, end, duration);
}

ValueTween<Vec3> TweenLocalPosition(Transform& transform, Vec3 end, float duration) {
    return TweenProperty(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

ValueTween<Vec3> TweenScale(Transform& transform, Vec3 end, float duration) {
    return TweenProperty(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

ValueTween<Vec3> TweenRotation(Transform& transform, Vec3 end, float duration, RotateMode mode) {
    return Rotate(transform, &Transform::EulerAngles, &Transform::SetRotation, end, duration, mode);
}

ValueTween<Vec3> TweenLocalRotation(Transform& transform, Vec3 end, float duration, RotateMode mode) {
    return Rotate(transform, &Transform::LocalEulerAngles, &Transform::SetLocalRotation, end, duration, mode);
}

Tween TweenPunchScale(Transform& transform, Vec3 punch, float duration, int vibrato, float elasticity) {
    // With fewer than two swings `SwingEnd` would divide by zero.
    const float swingCount = std::max(2.f, std::floor(static_cast<float>(vibrato) * duration));
    const auto shape = [=, &transform](Vec3 start, float progress) {
        transform.SetLocalScale(start + punch * PunchAt(progress, swingCount, Clamp01(elasticity)));
    };
    // `PunchAt` eases each swing itself; the default `OutQuad` would distort the whole punch on
    // top of that.
    return ValueTween<Vec3>(transform.Guard(), {&transform, &Transform::LocalScale}, shape, duration)
        .SetEase(Ease::Linear);
}

}  // namespace Engine
