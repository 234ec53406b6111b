/*
 * Merges two target queries into one.
 */
#include "game/battle/spells/state/AimTargetQuery.h"

#include <algorithm>

#include "game/battle/physics/GameGroup.h"

namespace GameLogic {

void AimTargetQuery::MergeQuery(const AimTargetQuery& other) {
    // Must run before maxDistance is overwritten: radii 5 and 8 give a sorted query of radius 8.
    sortDistance = sortDistance || other.sortDistance || maxDistance != other.maxDistance;
    maxDistance = std::max(maxDistance, other.maxDistance);
    GameGroupExt::Merge(filter, other.filter);
}

}  // namespace GameLogic
