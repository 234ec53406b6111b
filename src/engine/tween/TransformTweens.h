#pragma once

#include "engine/tween/ValueTween.h"

namespace Engine {

class Transform;

enum class RotateMode {
    /// To the angles, each by its shorter way round.
    Shortest,
    /// To the angles as they are written, so 360 is a full turn.
    Beyond360,
    /// By the angles, about the axes of the space that it turns in.
    WorldAxisAdd,
    /// By the angles, about its own axes.
    LocalAxisAdd,
};
REFLECT_ENUM(RotateMode, Shortest, Beyond360, WorldAxisAdd, LocalAxisAdd)

// Each dies with its transform.

ValueTween<Vec3> TweenPosition(Transform& transform, Vec3 end, float duration);
ValueTween<Vec3> TweenLocalPosition(Transform& transform, Vec3 end, float duration);
ValueTween<Vec3> TweenScale(Transform& transform, Vec3 end, float duration);

/// The values are Euler angles in degrees.
ValueTween<Vec3> TweenRotation(Transform& transform, Vec3 end, float duration, RotateMode mode = RotateMode::Shortest);
ValueTween<Vec3> TweenLocalRotation(Transform& transform, Vec3 end, float duration,
                                    RotateMode mode = RotateMode::Shortest);

/// Throws the scale out by `punch` and lets it swing back to where it was, about `vibrato` times a second.
/// `elasticity`, from 0 to 1, is how far it swings to the other side.
Tween TweenPunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace Engine
