#pragma once

#include "game/battle/spells/targeting/FindTargetPattern.h"
#include "game/battle/spells/targeting/SeekPositionPattern.h"

namespace GameLogic {

/// Settles on one direction for a request, and fans its positions out around that.
struct RadialSeekPositionPattern : SeekPositionPattern {
    enum class SpreadBhv {
        /// Anywhere in the fan.
        Random,
        /// One in the middle of each equal segment of it.
        OrderedSegments,
        /// Each in the middle of any segment, so two may coincide.
        RandomSegments,
    };
    REFLECT_NESTED_ENUM(SpreadBhv, Random, OrderedSegments, RandomSegments)

    /// Whose facing the cone starts from.
    RootPoint directionRootPoint = RootPoint::Character;
    /// Positions lie this far from the position root, and up to `spawnFieldSize` further.
    Affect minSpawnDistance = 0;
    Affect spawnFieldSize = 0;
    /// Distances count from the edge of the character's body.
    bool indentCharacterRadius = false;
    /// The cone in which the direction lies: its turn from that facing, and its whole opening.
    float coneRotation_FromRootDirection = 0;
    Affect coneAngle = 0;
    SpreadBhv spreadBhv = SpreadBhv::Random;
    /// The whole opening of the fan.
    Affect spreadAngle = 0;

    /// Lays out the fan.
    [[nodiscard]] bool ReceiveSeekRequest(SeekTargetCache& cache, const SeekTargetRequest& request) const override;

    REFLECT(RadialSeekPositionPattern, (SeekPositionPattern), directionRootPoint, minSpawnDistance, spawnFieldSize,
            indentCharacterRadius, coneRotation_FromRootDirection, coneAngle, spreadBhv, spreadAngle)

protected:
    // Both give nothing when the entity that they need is gone.
    [[nodiscard]] std::optional<float> TryGetCharacterIndent(const SeekTargetRequest& request) const;
    [[nodiscard]] std::optional<float> TryGetConeDirection(const SeekTargetRequest& request) const;

    /// Picks a direction at random within the cone.
    void PrepareDirection(SeekTargetCache& cache, const SeekTargetRequest& request, float coneDirection) const;
    [[nodiscard]] std::optional<Placement> CreateTransform_Direction(const SeekTargetCache& cache,
                                                                     const SeekTargetRequest& request) const;

private:
    /// The turn of position `index` from the middle of a fan.
    [[nodiscard]] std::optional<float> PickSpread(float opening, int index, int count) const;
};

/// Any direction within the cone.
struct DirectionSeekPositionPattern final : RadialSeekPositionPattern {
    [[nodiscard]] bool ReceiveSeekRequest(SeekTargetCache& cache, const SeekTargetRequest& request) const override;
    [[nodiscard]] std::optional<Placement> CreateTransform(const SeekTargetCache& cache,
                                                           const SeekTargetRequest& request) const override;

    REFLECT(DirectionSeekPositionPattern, (RadialSeekPositionPattern))
};

/// Towards a target within the cone. One that is nearer than the spawn distance is not seen.
struct TargetDirectionSeekPositionPattern final : RadialSeekPositionPattern {
    Affect aimDistance = 0;
    FindTargetPattern findTargetPattern;
    /// Without a target it takes any direction within the cone; otherwise it does not cast.
    bool directionPatternWithoutTarget = true;

    [[nodiscard]] bool TrySetupSeekRequest(const SeekTargetRequest& request) const override;
    [[nodiscard]] bool ReceiveSeekRequest(SeekTargetCache& cache, const SeekTargetRequest& request) const override;
    [[nodiscard]] std::optional<Placement> CreateTransform(const SeekTargetCache& cache,
                                                           const SeekTargetRequest& request) const override;

    REFLECT(TargetDirectionSeekPositionPattern, (RadialSeekPositionPattern), aimDistance, findTargetPattern,
            directionPatternWithoutTarget)
};

}  // namespace GameLogic
