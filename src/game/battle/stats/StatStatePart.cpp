/*
 * Sets up the storage for the stats of a world's entities and cleans up when they are destroyed.
 * Both destroy callbacks end in `ResetElement`, single or in bulk.
 */
#include "game/battle/stats/StatStatePart.h"

#include "corvantis/world/ArchetypesState.h"
#include "game/battle/stats/StatsContext.h"

namespace GameLogic {
namespace {

constexpr int STAT_GROUPS_CAPACITY = 1024;

}  // namespace

void StatStatePart::Initialize() {
    statGroupArchetype = &Corvantis::ArchetypesStateExt::RegisterArchetype<StatGroupElement>(
        STAT_GROUPS_CAPACITY, {},
        {{this, &StatStatePart::EntityDestroyed}, {this, &StatStatePart::EntityArrayDestroyed}});
    // Stats outside these two enums keep an empty optional, so test for a set before using it.
    for (const StatIndex stat : STATS_OF<TrackChangesStatType>) changedStats[stat].emplace();
    for (const StatIndex stat : STATS_OF<LimitedStatType>) emptyStats[stat].emplace();
}

void StatStatePart::EntityDestroyed(Store::Element& element) {
    // Bound to this part, not to the current world's.
    StatsContext(*this).ResetElement(element.entity, element.value);
}

void StatStatePart::EntityArrayDestroyed(const Store::ElementArray& elements, int count) {
    for (int i = 0; i < count; ++i) EntityDestroyed(elements[i]);
}

}  // namespace GameLogic
