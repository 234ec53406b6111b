#pragma once

#include <array>
#include <bitset>

#include "corvantis/collections/SimpleList.h"
#include "corvantis/world/Entity.h"
#include "game/battle/stats/StatType.h"
#include "game/battle/stats/UniversalStat.h"

namespace GameLogic {

using Corvantis::Entity;

/// One stat of one entity.
struct StatElement {
    /// Whether the entity holds this stat.
    bool isCreated = false;
    /// Whether a tracked change was ever recorded. Applying the change does not clear it.
    bool isChanged = false;
    /// Whether a limited stat has run out.
    bool isEmpty = false;
    UniversalStat universalStat;
};

// Both are indexed by stat number.
using StatSlots = std::array<StatElement, STAT_COUNT>;
using StatValues = std::array<UniversalStat, STAT_COUNT>;

/// The stats of one entity. Only a `StatsContext` changes it.
struct StatGroupElement {
    /// All zero, and each of its own kind.
    static constexpr StatSlots FRESH_SLOTS = [] {
        StatSlots slots;
        for (const StatIndex stat : STATS_OF<LimitedStatType>) slots[stat].universalStat = LimitedStat();
        return slots;
    }();

    StatSlots stats = FRESH_SLOTS;
    /// The stats of its own, which are the ones that it hands to a new child: not those it only has from a parent.
    std::bitset<STAT_COUNT> createdStats;
    /// Those that receive this entity's stats, and those that it receives stats from.
    Corvantis::SimpleList<Entity> childReflections;
    Corvantis::SimpleList<Entity> parentReflections;
};

}  // namespace GameLogic
