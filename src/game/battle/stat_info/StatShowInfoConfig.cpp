/*
 * Decides which stat rows a screen shows and puts them in order. `Filter` places each permitted
 * row in the slot of its stat's position in `statsToShow`, then writes the filled slots back over
 * the caller's list.
 */
#include "game/battle/stat_info/StatShowInfoConfig.h"

#include <optional>

namespace GameLogic {

bool StatShowInfo::AllowShow(const StatInfoData& statInfoData) const {
    switch (hideBhv) {
        case HideBhv::Never: return true;
        case HideBhv::Aways: return false;
        case HideBhv::ValueIsZero: return statInfoData.value != 0;
        case HideBhv::DeltaIsZero: return statInfoData.delta != 0;
        case HideBhv::ValueAndDeltaAreZero: return statInfoData.value != 0 || statInfoData.delta != 0;
    }
    throw OutOfRangeException("The rule for hiding a stat is unknown.");
}

void StatShowInfoConfig::Filter(std::vector<StatInfoData>& statInfoList) const {
    std::vector<std::optional<StatInfoData>> slots(statsToShow.Count());
    for (const StatInfoData& row : statInfoList) {
        StatShowInfo rule;
        int position = 0;
        if (statsToShow.TryGetValue(row.statType, rule, position) && rule.AllowShow(row)) slots[position] = row;
    }

    // Under `WithDeltaFirst` a row with delta 0 goes last, under `WithoutDeltaFirst` one with a
    // delta does. `DefaultSort` matches neither, so the first pass takes every row.
    const auto goesLast = [&](const StatInfoData& row) {
        return sortingBhv == (row.delta != 0 ? SortingBhv::WithoutDeltaFirst : SortingBhv::WithDeltaFirst);
    };
    statInfoList.clear();
    for (const bool last : {false, true}) {
        for (const std::optional<StatInfoData>& slot : slots) {
            if (slot && goesLast(*slot) == last) statInfoList.push_back(*slot);
        }
    }
}

}  // namespace GameLogic
