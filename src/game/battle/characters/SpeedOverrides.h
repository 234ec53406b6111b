#pragma once

#include "corvantis/world/Entity.h"
#include "engine/scene/AnimationCurve.h"
#include "runtime/reflection/Reflect.h"

/// How a spell changes its caster's speeds for a while. A character has at most one override of each kind.
namespace GameLogic {

/// How the times of a cast become those of an override.
struct OverrideTiming {
    /// Whether it acts during the delay too, rather than after it.
    bool useDelay = false;
    bool usePostDuration = false;
    /// Whether the curve scales the new speed, over the override's duration.
    bool useCurve = false;

    REFLECT(OverrideTiming, (), useDelay, usePostDuration, useCurve)
};

struct OverrideMovementData : OverrideTiming {
    bool overrideMovementSpeed = false;
    float newMovementSpeed = 0;
    Engine::AnimationCurve movementSpeedCurve;
    /// Whether it moves the way that it faces rather than the way that it is steered.
    bool moveTowardsDirection = false;

    /// Does nothing for a character that is gone, or when it would change nothing. The character keeps its address.
    void Apply(Corvantis::Entity entity, float delay, float duration, float postDuration) const;

    REFLECT(OverrideMovementData, (OverrideTiming), overrideMovementSpeed, newMovementSpeed, movementSpeedCurve,
            moveTowardsDirection)
};

struct OverrideRotationData : OverrideTiming {
    bool overrideRotationSpeed = false;
    float newRotationSpeed = 0;
    Engine::AnimationCurve rotationSpeedCurve;

    /// As for movement.
    void Apply(Corvantis::Entity entity, float delay, float duration, float postDuration) const;

    REFLECT(OverrideRotationData, (OverrideTiming), overrideRotationSpeed, newRotationSpeed, rotationSpeedCurve)
};

/// When an override acts, in world time.
struct OverrideSpan {
    float beginTime = 0;
    float duration = 0;

    [[nodiscard]] bool HasBegun(float currentTime) const { return currentTime >= beginTime; }
    [[nodiscard]] bool HasExpired(float currentTime) const { return currentTime >= beginTime + duration; }
    [[nodiscard]] float Progress(float currentTime) const {
        return duration == 0 ? 1 : (currentTime - beginTime) / duration;
    }
};

struct OverrideMovement : OverrideSpan {
    const OverrideMovementData* overrideData = nullptr;

    void OverrideSpeed(float currentTime, float& speed) const;
};

struct OverrideRotation : OverrideSpan {
    const OverrideRotationData* overrideData = nullptr;

    void OverrideSpeed(float currentTime, float& speed) const;
};

}  // namespace GameLogic
