#pragma once

#include <vector>

#include "game/battle/spells/state/RootPoint.h"
#include "game/battle/spells/targeting/FindTargetPattern.h"
#include "generic/conditions/ConditionToValue.h"
#include "runtime/core/Math.h"

namespace GameLogic {

/// Turns a spell in every update, after it has moved. Speeds are in radians per second.
struct RotationPattern {
    virtual ~RotationPattern() = default;

    /// As the spell spawns.
    virtual void Apply(Entity spell) const;
    /// Changes its angle in the space that it is in.
    virtual void Rotate(Entity spell, float& localRotation, float deltaTime) const = 0;

    REFLECT(RotationPattern, ())
};

/// Spins it.
struct AngleRotationPattern final : RotationPattern {
    Affect rotationSpeed = 0;

    void Rotate(Entity spell, float& localRotation, float deltaTime) const override;

    REFLECT(AngleRotationPattern, (RotationPattern), rotationSpeed)
};

/// Turns a spell that is carried along by its local space to face where it came from, like a wake.
/// A spell that moves by itself is left as it is.
struct MovementDirectionRotationPattern : RotationPattern {
    bool instantRotation = false;
    Affect rotationSpeed = 0;

    void Rotate(Entity spell, float& localRotation, float deltaTime) const override;

    REFLECT(MovementDirectionRotationPattern, (RotationPattern), instantRotation, rotationSpeed)
};

/// Turns it to a target, or to where that was last seen. A target that it asks for serves from the next update on.
struct AimRotationPattern final : MovementDirectionRotationPattern, ISeekTargetRequester {
    enum class AimBhv {
        /// Looks until it has found one.
        AimAtStart,
        /// Looks again when that one dies.
        AimIfNoTarget,
        AimAlways,
    };
    REFLECT_NESTED_ENUM(AimBhv, AimAtStart, AimIfNoTarget, AimAlways)

    Affect aimDistance = 0;
    RootPoint aimRootPoint = RootPoint::Character;
    AimBhv aimBhv = AimBhv::AimAtStart;
    /// The first that qualifies is used.
    std::vector<Generic::ConditionToValue<FindTargetPattern>> findTargetPatterns;

    void Rotate(Entity spell, float& localRotation, float deltaTime) const override;
    void ReceiveSeekRequest(SeekTargetCache& cache, const SeekTargetRequest& request) const override;

    REFLECT(AimRotationPattern, (MovementDirectionRotationPattern), aimDistance, aimRootPoint, aimBhv,
            findTargetPatterns)

private:
    [[nodiscard]] bool NeedsTarget(Entity currentTarget) const;
    void RequestTarget(Entity spell) const;
    [[nodiscard]] float CalculateTurn(Entity spell, Vec2 aimPosition, float deltaTime) const;
};

}  // namespace GameLogic
