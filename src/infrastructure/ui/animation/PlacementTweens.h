/*
 * Declares the authored tweens that change where a transform stands, how it is turned and how
 * large it is. They share a root and a duration from their bases, and each builds a fresh tween in
 * Create, which is const and leaves the authored data as it was.
 */
#pragma once

#include <optional>

#include "engine/tween/TransformTweens.h"
#include "infrastructure/ui/animation/AnimationTween.h"

namespace Engine {
class RectTransform;
}

namespace Infrastructure {

/// The base of the tweens of one transform.
struct TransformAnimationTween : TimedAnimationTween {
    /// Unless set, the layout's own.
    Handle<Engine::Transform> root;

    void OnValidate(Engine::SceneObject& owner) override;

    REFLECT(TransformAnimationTween, (TimedAnimationTween), root)
};

/// Moves to where another object stands.
struct MoveToTargetAnimationTween final : TransformAnimationTween {
    Handle<Engine::Transform> target;
    // Left empty, the tween gets no start value.
    Handle<Engine::Transform> startTarget;
    bool useLocal = false;

    [[nodiscard]] Engine::Tween Create() const override;

    REFLECT(MoveToTargetAnimationTween, (TransformAnimationTween), target, startTarget, useLocal)
};

/// Takes a rect's pivot to that of another.
struct PivotToTargetAnimationTween final : TransformAnimationTween {
    Handle<Engine::RectTransform> target;
    Handle<Engine::RectTransform> startTarget;

    [[nodiscard]] Engine::Tween Create() const override;

    REFLECT(PivotToTargetAnimationTween, (TransformAnimationTween), target, startTarget)
};

// By default one full turn about z.
struct RotateAnimationTween final : TransformAnimationTween {
    /// Euler angles in degrees.
    Vec3 endValue{0, 0, 360};
    // Empty means no start value, whereas a zero vector is a real one.
    std::optional<Vec3> startValue;
    // An end of 360 about z is the same orientation as 0, so a mode that took the shortest way
    // would not turn at all.
    Engine::RotateMode mode = Engine::RotateMode::Beyond360;
    bool useLocal = false;

    // The duration belongs to a base, so its different default can only be set in the
    // constructor's body.
    RotateAnimationTween() { duration = 2; }

    [[nodiscard]] Engine::Tween Create() const override;

    REFLECT(RotateAnimationTween, (TransformAnimationTween), endValue, startValue, mode, useLocal)
};

struct ScaleAnimationTween final : TransformAnimationTween {
    Vec3 endValue{1.1f};
    std::optional<Vec3> startValue;

    [[nodiscard]] Engine::Tween Create() const override;

    REFLECT(ScaleAnimationTween, (TransformAnimationTween), endValue, startValue)
};

}  // namespace Infrastructure
