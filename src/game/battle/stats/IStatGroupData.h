#pragma once

#include "game/battle/stats/StatsContext.h"

namespace GameLogic {

template <StatEnum TStatType>
class StatGroupDataCopy;

/// A bundle of stat modifiers that is put on an entity, and taken off again, as one.
class IStatGroupData {
public:
    virtual ~IStatGroupData() = default;

    /// Adds each modifier, creating the stats that the entity lacks.
    virtual void AddOrCreate(Entity entity, const StatsContext& context) const = 0;
    /// The same with each modifier negated.
    virtual void SubOrCreate(Entity entity, const StatsContext& context) const = 0;
};

/// A bundle whose entries are stats of one enum.
template <StatEnum TStatType>
class IStatGroupDataOf : public IStatGroupData {
public:
    using Entry = StatEntry<TStatType>;

    [[nodiscard]] virtual int Count() const = 0;
    [[nodiscard]] virtual Entry Item(int position) const = 0;

    void AddOrCreate(Entity entity, const StatsContext& context) const final {
        for (int i = 0; i < Count(); ++i) {
            const auto [statType, modifier] = Item(i);
            context.AddOrCreateModifier(entity, statType, modifier);
        }
    }

    void SubOrCreate(Entity entity, const StatsContext& context) const final {
        for (int i = 0; i < Count(); ++i) {
            const auto [statType, modifier] = Item(i);
            context.AddOrCreateModifier(entity, statType, -modifier);
        }
    }

    // These three need `StatGroupDataCopy.h`.
    void AddDataTo(StatGroupDataCopy<TStatType>& copy) const { copy.AddDataList(*this); }
    void SubDataFrom(StatGroupDataCopy<TStatType>& copy) const { copy.SubDataList(*this); }
    /// Repeated stats are summed, and those that it does not name are (0, 0).
    [[nodiscard]] StatGroupDataCopy<TStatType> GetCopy() const {
        StatGroupDataCopy<TStatType> copy;
        AddDataTo(copy);
        return copy;
    }
};

/// A config that has base stats.
template <StatEnum TStatType>
class IStatGroupDataContainer {
public:
    virtual ~IStatGroupDataContainer() = default;

    [[nodiscard]] virtual const IStatGroupDataOf<TStatType>& StatGroupData() const = 0;
};

/// Shortcuts that work on the current world's stats.
namespace StatGroupDataExt {

inline void AddOrCreate(const IStatGroupData& statGroupData, Entity entity) {
    statGroupData.AddOrCreate(entity, {});
}
inline void SubOrCreate(const IStatGroupData& statGroupData, Entity entity) {
    statGroupData.SubOrCreate(entity, {});
}

}  // namespace StatGroupDataExt
}  // namespace GameLogic
