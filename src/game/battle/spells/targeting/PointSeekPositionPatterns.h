#pragma once

#include "game/battle/spells/targeting/FindTargetPattern.h"
#include "game/battle/spells/targeting/SeekPositionPattern.h"

namespace GameLogic {

/// Anywhere in a ring around the root, facing away from it.
struct RandomPointSeekPositionPattern : SeekPositionPattern {
    /// The ring's inner radius, and its width.
    Affect minAimDistance = 0;
    Affect aimFieldSize = 0;

    [[nodiscard]] std::optional<Placement> CreateTransform(const SeekTargetCache& cache,
                                                           const SeekTargetRequest& request) const override;

    REFLECT(RandomPointSeekPositionPattern, (SeekPositionPattern), minAimDistance, aimFieldSize)

protected:
    [[nodiscard]] AimArea CalculateRing(Entity spell) const;
};

/// On a target within that ring. All positions of one request are on the same target.
struct TargetPointSeekPositionPattern final : RandomPointSeekPositionPattern {
    /// How far it misses, in a random direction.
    Affect distanceFromTarget = 0;
    FindTargetPattern findTargetPattern;
    bool useRandomPositionWithoutTarget = true;

    [[nodiscard]] bool TrySetupSeekRequest(const SeekTargetRequest& request) const override;
    [[nodiscard]] bool ReceiveSeekRequest(SeekTargetCache& cache, const SeekTargetRequest& request) const override;
    [[nodiscard]] std::optional<Placement> CreateTransform(const SeekTargetCache& cache,
                                                           const SeekTargetRequest& request) const override;

    REFLECT(TargetPointSeekPositionPattern, (RandomPointSeekPositionPattern), distanceFromTarget, findTargetPattern,
            useRandomPositionWithoutTarget)
};

}  // namespace GameLogic
