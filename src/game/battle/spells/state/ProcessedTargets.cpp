/*
 * Keeps entities sorted by id, so that one binary search serves both lookup and insertion.
 */
#include "game/battle/spells/state/ProcessedTargets.h"

#include <algorithm>

namespace GameLogic {

bool ProcessedTargets::Contains(Entity target) const {
    const int place = PlaceOf(target);
    // The place equals Count() when all stored ids are smaller. Comparing the whole entity keeps
    // an earlier owner of the id from matching.
    return place < _targets.Count() && _targets[place] == target;
}

void ProcessedTargets::Add(Entity target) {
    const int place = PlaceOf(target);
    if (place < _targets.Count() && _targets[place].id == target.id) {
        _targets[place] = target;
    } else {
        _targets.Insert(place, target);
    }
}

int ProcessedTargets::PlaceOf(Entity target) const {
    const std::span<const Entity> targets = _targets.AsSpan();
    return static_cast<int>(std::ranges::lower_bound(targets, target.id, {}, &Entity::id) - targets.begin());
}

}  // namespace GameLogic
