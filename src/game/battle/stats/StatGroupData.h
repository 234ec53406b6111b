#pragma once

#include "game/battle/stats/StatData.h"
#include "game/battle/stats/StatGroupDataCopy.h"
#include "generic/collections/EnumArray.h"
#include "generic/collections/EnumList.h"
#include "runtime/core/Enum.h"
#include "runtime/core/Exception.h"

/// The stat groups that configs embed.
namespace GameLogic {

/// One modifier for every stat of the enum, so applying it creates them all.
///
///     "statsData": { "values": { "Health": 100, "MovementSpeed": { "value": 40, "multiplierPlusOne": 0.2 } } }
template <StatEnum TStatType, class TData>
class StatGroupArray final : public Tessaply::EnumArray<TStatType, TData>, public IStatGroupDataOf<TStatType> {
    using Array = Tessaply::EnumArray<TStatType, TData>;

public:
    StatGroupArray() { Array::Fill(); }
    /// For a group that is built in code; the stats left out keep their defaults.
    StatGroupArray(std::initializer_list<std::pair<TStatType, TData>> stats) : StatGroupArray() {
        for (const auto& [statType, data] : stats) (*this)[statType].value = data;
    }

    [[nodiscard]] int Count() const override { return Array::Lenght(); }
    [[nodiscard]] StatEntry<TStatType> Item(int position) const override {
        return {(*this)[position].enumValue, (*this)[position].value};
    }

    /// Takes an entity that was given `from` to where this group would have put it.
    void ApplyDiff(Entity entity, const StatsContext& context, const StatGroupArray& from) const {
        for (int i = 0; i < Count(); ++i) {
            const auto [statType, modifier] = Item(i);
            context.AddOrCreateModifier(entity, statType, modifier - from.Item(i).second);
        }
    }
    void ApplyDiff(Entity entity, const StatGroupArray& from) const { ApplyDiff(entity, {}, from); }

    /// Base stats refuse a health below 0, with which a character or object would start dead.
    void OnAfterDeserialize() const
        requires std::same_as<TData, StatCutData>
    {
        for (const auto& slot : *this) {
            if (slot.value.value < 0 && EnumName(slot.enumValue) == "Health") {
                throw InvalidValueException(".values.Health", "A health must be 0 or more.");
            }
        }
    }

    REFLECT(StatGroupArray, (Array))
};

template <StatEnum TStatType>
using StatGroupData = StatGroupArray<TStatType, StatData>;
/// Base stats: a multiplier that is left out is 1.
template <StatEnum TStatType>
using StatGroupCutData = StatGroupArray<TStatType, StatCutData>;

/// Modifiers for some stats, in any order; a stat may come more than once. Applying it creates only those it names.
///
///     "statsChanges": { "elements": { "SpellDamage_Clear": 5, "Spell_Scale": { "multiplier": 0.1 } } }
template <StatEnum TStatType>
class StatGroupDataList final : public Tessaply::EnumList<TStatType, StatData>, public IStatGroupDataOf<TStatType> {
    using List = Tessaply::EnumList<TStatType, StatData>;

public:
    StatGroupDataList() = default;
    StatGroupDataList(std::initializer_list<std::pair<TStatType, StatData>> stats) {
        for (const auto& [statType, data] : stats) List::Add({statType, data});
    }

    [[nodiscard]] int Count() const override { return List::Count(); }
    [[nodiscard]] StatEntry<TStatType> Item(int position) const override {
        return {(*this)[position].enumValue, (*this)[position].value};
    }

    /// Takes `from` off the entity and puts this group on.
    void ApplyDiff(Entity entity, const StatsContext& context, const StatGroupData<TStatType>& from) const {
        from.SubOrCreate(entity, context);
        this->AddOrCreate(entity, context);
    }
    void ApplyDiff(Entity entity, const StatGroupData<TStatType>& from) const { ApplyDiff(entity, {}, from); }

    REFLECT(StatGroupDataList, (List))
};

}  // namespace GameLogic
