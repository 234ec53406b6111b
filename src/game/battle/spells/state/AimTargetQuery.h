#pragma once

#include <span>

#include "game/battle/physics/CastExt.h"

namespace GameLogic {

/// Asks for the bodies around the entity that carries it. All who aim from one root in an update share one query.
struct AimTargetQuery {
    bool sortDistance = false;
    float maxDistance = 0;
    CollisionFilter filter;

    /// Widens this query to serve both. Where the radii differ it is sorted, so that the shorter can stop early.
    void MergeQuery(const AimTargetQuery& other);
};

struct AimTargetQueryResult {
    /// Good until the queries of the next update are answered.
    std::span<const CastExt::EntityWithSqrDistance> targets;
    /// Nearest first.
    bool sorted = false;
};

}  // namespace GameLogic
