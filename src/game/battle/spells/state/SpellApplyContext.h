#pragma once

#include "game/battle/stats/StatSnapshots.h"

namespace GameLogic {

class IStatGroupData;

using SpellStatsSnapshot = StatGroupRuntimeData<SpellStatType>;

/// What a pattern needs to turn a new entity into a spell. It lasts only for that call.
struct SpellApplyContext {
    Entity spell;
    /// Its owner, who may be gone by now.
    Entity character;
    /// The character for a spell of its own, or else the spell that cast this one.
    Entity source;
    /// The seconds by which this update overshot the moment of the cast.
    float timeDebt = 0;
    /// What the source had, given only when it no longer exists.
    const SpellStatsSnapshot* sourceStats = nullptr;
    /// The base stats of a character's own spell.
    const IStatGroupData* stats = nullptr;
};

}  // namespace GameLogic
