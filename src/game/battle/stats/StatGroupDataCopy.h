#pragma once

#include <array>

#include "corvantis/extensions/EnumExt.h"
#include "game/battle/stats/IStatGroupData.h"

namespace GameLogic {

/// A sum of stat groups, for showing stats and previewing upgrades: one entry for each stat of the enum, by ascending
/// number, all (0, 0) at first.
template <StatEnum TStatType>
class StatGroupDataCopy final : public IStatGroupDataOf<TStatType> {
public:
    using Entry = StatEntry<TStatType>;

    [[nodiscard]] int Count() const override { return CountOf(_modifiers); }
    [[nodiscard]] Entry Item(int position) const override { return {At(STAT_TYPES, position), _modifiers[position]}; }

    void SetValue(const Entry& entry) { _modifiers[Positions::GetIndex(entry.first)] = entry.second; }

    /// Of a group of any stat enum, takes the stats that this one has too.
    template <StatEnum TOtherEnum>
    void AddData(const IStatGroupDataOf<TOtherEnum>& other) {
        ForEachShared(other, [](ModifiableValue& own, ModifiableValue modifier) { own += modifier; });
    }
    template <StatEnum TOtherEnum>
    void SubData(const IStatGroupDataOf<TOtherEnum>& other) {
        ForEachShared(other, [](ModifiableValue& own, ModifiableValue modifier) { own -= modifier; });
    }

    // These throw at an entry whose stat is no member of the enum.
    void AddDataList(const IStatGroupDataOf<TStatType>& other) {
        for (int i = 0; i < other.Count(); ++i) Add(other.Item(i).first, other.Item(i).second);
    }
    void SubDataList(const IStatGroupDataOf<TStatType>& other) {
        for (int i = 0; i < other.Count(); ++i) Add(other.Item(i).first, -other.Item(i).second);
    }

private:
    using Positions = Corvantis::EnumExt::EnumToIndex<TStatType>;
    static constexpr auto STAT_TYPES = EnumValues<TStatType>();

    void Add(TStatType statType, ModifiableValue modifier) { _modifiers[Positions::GetIndex(statType)] += modifier; }

    template <StatEnum TOtherEnum>
    void ForEachShared(const IStatGroupDataOf<TOtherEnum>& other, auto combine) {
        for (int i = 0; i < other.Count(); ++i) {
            const auto [statType, modifier] = other.Item(i);
            const std::optional<int> position = Positions::TryGetIndex(static_cast<TStatType>(statType));
            if (position) combine(_modifiers[*position], modifier);
        }
    }

    std::array<ModifiableValue, STAT_TYPES.size()> _modifiers;
};

}  // namespace GameLogic
