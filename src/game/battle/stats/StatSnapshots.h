#pragma once

#include <optional>

#include "game/battle/stats/StatGroupElement.h"

/// Stats taken off an entity. They own what they hold, so they may outlive the entity and its world.
/// `StatsContext.h` makes them and defines the methods that put them back.
namespace GameLogic {

class StatsContext;

/// The values of the stats of `T` at one moment, or their average over several entities.
template <StatEnum T>
struct StatGroupRuntimeData {
    std::optional<StatValues> stats;

    /// Zero for a stat outside `T`, and when nothing was taken.
    [[nodiscard]] UniversalStat Read(StatIndex statType) const { return stats ? (*stats)[statType] : UniversalStat(); }

    /// Adds them to the entity's own, up to the first stat that it lacks. Does nothing when nothing was taken.
    void Add(Entity entity, const StatsContext& context) const;
};

/// The whole slots of the stats of `T`, with their flags.
template <StatEnum T>
struct StatGroupCopy {
    std::optional<StatSlots> stats;

    /// Makes the entity's stats what they were on the one copied. Does nothing when nothing was taken.
    void Set(Entity entity, const StatsContext& context) const;
};

}  // namespace GameLogic
