/*
 * Answers a seek request with a place: a random point in a ring around a root, or the position of
 * a found target. The target pattern works in stages: `TrySetupSeekRequest` posts the query,
 * `ReceiveSeekRequest` fills the cache from its result, and `CreateTransform` turns the cached
 * target into a placement. The first two look up the root separately, and both fail when there is
 * none.
 */
#include "game/battle/spells/targeting/PointSeekPositionPatterns.h"

#include "game/battle/physics/PhysicsStatePartExt.h"
#include "runtime/core/Random.h"

namespace GameLogic {

using Generic::Float2MathExt::CosSin;
using PhysicsStatePartExt::ReadPosition;

namespace {

float RandomDirection() {
    return Random::Shared().Range(0.f, Corvantis::FloatMathExt::TWO_PI);
}

}  // namespace

std::optional<Placement> RandomPointSeekPositionPattern::CreateTransform(const SeekTargetCache&,
                                                                         const SeekTargetRequest& request) const {
    const Entity root = FindPositionRoot(request);
    if (root.IsEmpty()) return std::nullopt;

    const float direction = RandomDirection();
    const AimArea ring = CalculateRing(request.source);
    const float distance = Random::Shared().Range(ring.minDistance, ring.maxDistance);
    return Placement{ReadPosition(root) + CosSin(direction) * distance, direction};
}

AimArea RandomPointSeekPositionPattern::CalculateRing(Entity spell) const {
    const float minDistance = SpellExt::CalculateSize(minAimDistance, spell);
    // The field size is added to the inner radius: 2 and 3 give a ring from 2 to 5. Neither size
    // can be negative, so the outer radius is never the smaller one.
    return {.minDistance = minDistance, .maxDistance = minDistance + SpellExt::CalculateSize(aimFieldSize, spell)};
}

bool TargetPointSeekPositionPattern::TrySetupSeekRequest(const SeekTargetRequest& request) const {
    const Entity root = FindPositionRoot(request);
    if (root.IsEmpty()) return false;

    // The query gets only the outer radius; `FilterTargets` applies the inner one later.
    findTargetPattern.CreateAimTargetQuery(root, request.source, CalculateRing(request.source).maxDistance);
    return true;
}

bool TargetPointSeekPositionPattern::ReceiveSeekRequest(SeekTargetCache& cache,
                                                        const SeekTargetRequest& request) const {
    const Entity root = FindPositionRoot(request);
    if (root.IsEmpty()) return false;

    findTargetPattern.FilterTargets(root, request, cache, CalculateRing(request.source));
    // Selecting comes first, so the cache's target is set even when the option alone makes this
    // succeed.
    return findTargetPattern.SelectTarget(cache, request) || useRandomPositionWithoutTarget;
}

std::optional<Placement> TargetPointSeekPositionPattern::CreateTransform(const SeekTargetCache& cache,
                                                                         const SeekTargetRequest& request) const {
    std::optional<Placement> placement;
    if (!cache.target.IsEmpty()) {
        placement = Placement{ReadPosition(cache.target)};
    } else if (useRandomPositionWithoutTarget) {
        // The qualified name calls the base version; a plain call would come back to this
        // override.
        placement = RandomPointSeekPositionPattern::CreateTransform(cache, request);
    }

    // Shifts a random point as well as a target's position.
    if (placement && distanceFromTarget) {
        const float distance = distanceFromTarget.CalculateValue(request.source);
        placement->position += CosSin(RandomDirection()) * distance;
    }
    return placement;
}

}  // namespace GameLogic
