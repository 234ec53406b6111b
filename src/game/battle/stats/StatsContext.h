#pragma once

#include <span>
#include <utility>
#include <vector>

#include "game/battle/stats/StatSnapshots.h"
#include "game/battle/stats/StatStatePart.h"

namespace GameLogic {

/// A stat together with a change of its base and multiplier.
template <StatEnum T>
using StatEntry = std::pair<T, ModifiableValue>;

/// The handle through which stats are made, changed, read and removed. It owns nothing: make one wherever needed.
///
/// - A change of a stat that the entity does not hold does nothing.
/// - Every change clamps a limited stat, is recorded if the stat is tracked, and is passed on to the entity's children.
/// - Stats are found by id alone: test a handle that was kept with `IsExist` first.
class StatsContext {
public:
    /// Over the current world's stats; throws when it has none.
    StatsContext();
    explicit StatsContext(StatStatePart& statePart);

    /// Gives the entity every stat of `T`, leaving their values as they are.
    template <StatEnum T>
    void Create(Entity entity) const {
        CreateAll(entity, STATS_OF<T>);
    }
    void Create(Entity entity, StatIndex statType, UniversalStat stat) const;

    void AddOrCreate(Entity entity, StatIndex statType, UniversalStat stat) const;
    /// The same for an authored change. On a limited stat it raises the value by the modifier's own product, so
    /// (20, 0) raises only the maximum.
    void AddOrCreateModifier(Entity entity, StatIndex statType, ModifiableValue modifier) const;
    template <StatEnum T>
    void AddOrCreate(Entity entity, std::span<const StatEntry<T>> stats) const {
        for (const auto& [statType, modifier] : stats) AddOrCreateModifier(entity, statType, modifier);
    }

    void Set(Entity entity, StatIndex statType, UniversalStat stat) const;
    void Add(Entity entity, StatIndex statType, UniversalStat stat) const;
    void Sub(Entity entity, StatIndex statType, UniversalStat stat) const { Add(entity, statType, -stat); }

    /// Adds the values of the stats of `T` in ascending order, and stops at the first that the entity does not hold.
    template <StatEnum T>
    void Add(Entity entity, const StatValues& stats) const {
        AddAll(entity, STATS_OF<T>, stats);
    }
    /// Replaces the slots of the stats of `T`, creating and removing stats to match. Nothing is clamped, and only
    /// tracked stats reach the children.
    template <StatEnum T>
    void Set(Entity entity, const StatSlots& stats) const {
        SetAll(entity, STATS_OF<T>, stats);
    }

    [[nodiscard]] bool Has(Entity entity, StatIndex statType) const { return ReadSlot(entity, statType).isCreated; }
    [[nodiscard]] bool IsEmpty(Entity entity, StatIndex statType) const { return ReadSlot(entity, statType).isEmpty; }

    /// Zero for a stat that the entity does not hold. The reference ends when any entity loses its stats.
    [[nodiscard]] const UniversalStat& Read(Entity entity, StatIndex statType) const {
        return ReadSlot(entity, statType).universalStat;
    }
    [[nodiscard]] std::vector<UniversalStat> Read(std::span<const Entity> entities, StatIndex statType) const;
    /// Starts loading what a read of that stat needs, for a walk that reaches the entity a few steps later.
    void Prefetch(Entity entity, StatIndex statType) const;
    [[nodiscard]] const StatGroupElement& ReadStatGroupElement(Entity entity) const;

    template <StatEnum T>
    [[nodiscard]] StatGroupRuntimeData<T> Read(Entity entity) const {
        return {ReadAll(entity, STATS_OF<T>)};
    }
    template <StatEnum T>
    [[nodiscard]] std::vector<StatGroupRuntimeData<T>> Read(std::span<const Entity> entities) const {
        std::vector<StatGroupRuntimeData<T>> snapshots;
        for (const Entity entity : entities) snapshots.push_back(Read<T>(entity));
        return snapshots;
    }

    /// The average base times the average multiplier; zero for no entities.
    [[nodiscard]] UniversalStat ReadAverage(std::span<const Entity> entities, StatIndex statType) const;
    template <StatEnum T>
    [[nodiscard]] StatGroupRuntimeData<T> ReadAverage(std::span<const Entity> entities) const {
        return {ReadAllAverages(entities, STATS_OF<T>)};
    }

    template <StatEnum T>
    [[nodiscard]] StatGroupCopy<T> GetCopy(Entity entity) const {
        return {CopyAll(entity, STATS_OF<T>)};
    }
    template <StatEnum T>
    [[nodiscard]] std::vector<StatGroupCopy<T>> GetCopy(std::span<const Entity> entities) const {
        std::vector<StatGroupCopy<T>> copies;
        for (const Entity entity : entities) copies.push_back(GetCopy<T>(entity));
        return copies;
    }

    /// The live set, which its consumer clears; null for a stat that is not tracked.
    [[nodiscard]] EntitySet* GetChangedEntities(StatIndex statType) const;
    /// The live set; null for a stat that is not limited.
    [[nodiscard]] EntitySet* GetEmptyEntities(StatIndex statType) const;

    /// Adds the parent's own stats to the child, and from now on every change of them. The child keeps what it has
    /// received when the link ends.
    void Reflect(Entity childEntity, Entity parentEntity) const;
    /// Moves stats and links to another entity, which loses its own.
    void ReplaceEntity(Entity oldEntity, Entity newEntity) const;

    // With the last stat of its own, an entity also loses its links and what it had from its parents.
    void Remove(Entity entity, StatIndex statType) const { RemoveAll(entity, {&statType, 1}); }
    void TryRemove(Entity entity, StatIndex statType) const;
    template <StatEnum T>
    void Remove(Entity entity) const {
        RemoveAll(entity, STATS_OF<T>);
    }

private:
    friend class StatStatePart;
    using StatList = std::span<const StatIndex>;

    [[nodiscard]] const StatElement& ReadSlot(Entity entity, StatIndex statType) const;
    /// Null unless the entity holds the stat.
    [[nodiscard]] StatGroupElement* FindHolder(Entity entity, StatIndex statType) const;

    void CreateAll(Entity entity, StatList statTypes) const;
    void AddAll(Entity entity, StatList statTypes, const StatValues& stats) const;
    void SetAll(Entity entity, StatList statTypes, const StatSlots& stats) const;
    void RemoveAll(Entity entity, StatList statTypes) const;
    [[nodiscard]] StatValues ReadAll(Entity entity, StatList statTypes) const;
    [[nodiscard]] StatValues ReadAllAverages(std::span<const Entity> entities, StatList statTypes) const;
    [[nodiscard]] StatSlots CopyAll(Entity entity, StatList statTypes) const;

    void SetSlot(Entity entity, StatGroupElement& element, StatIndex statType, StatElement source) const;
    void AfterChange(Entity entity, StatGroupElement& element, StatIndex statType, const UniversalStat& change) const;
    void PassToChildren(const StatGroupElement& element, StatIndex statType, const UniversalStat& change) const;
    void CheckLimit(Entity entity, StatIndex statType, StatElement& slot) const;
    void ListAsEmpty(Entity entity, StatIndex statType, bool isEmpty) const;
    void TrackChanges(Entity entity, StatIndex statType, StatElement& slot) const;
    void ForceTrackChanges(Entity entity, StatIndex statType, StatElement& slot) const;

    void RemoveInternal(Entity entity, StatGroupElement& element, StatIndex statType) const;
    void RemoveReflections(Entity entity, StatGroupElement& element) const;
    void ResetElement(Entity entity, StatGroupElement& element) const;
    void TryResetElement(Entity entity, StatGroupElement& element) const;

    StatStatePart* _statStatePart;
    StatStatePart::Store* _statsArchetype;
};

template <StatEnum T>
void StatGroupRuntimeData<T>::Add(Entity entity, const StatsContext& context) const {
    if (stats) context.Add<T>(entity, *stats);
}

template <StatEnum T>
void StatGroupCopy<T>::Set(Entity entity, const StatsContext& context) const {
    if (stats) context.Set<T>(entity, *stats);
}

namespace StatStatePartExt {

[[nodiscard]] inline StatsContext GetStatsContext() {
    return {};
}
[[nodiscard]] inline StatsContext GetStatsContext(StatStatePart& statePart) {
    return StatsContext(statePart);
}

}  // namespace StatStatePartExt

/// Shortcuts for a single call on the current world's stats.
namespace StatEntityExt {

[[nodiscard]] inline bool HasStat(Entity entity, StatIndex statType) {
    return StatsContext().Has(entity, statType);
}
[[nodiscard]] inline bool IsStatEmpty(Entity entity, StatIndex statType) {
    return StatsContext().IsEmpty(entity, statType);
}
[[nodiscard]] inline UniversalStat ReadStat(Entity entity, StatIndex statType) {
    return StatsContext().Read(entity, statType);
}
inline void RemoveStat(Entity entity, StatIndex statType) {
    StatsContext().Remove(entity, statType);
}

template <StatEnum T>
void RemoveStats(Entity entity) {
    StatsContext().Remove<T>(entity);
}

}  // namespace StatEntityExt
}  // namespace GameLogic
