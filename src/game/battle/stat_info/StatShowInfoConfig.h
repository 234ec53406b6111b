#pragma once

#include <vector>

#include "game/battle/stat_info/StatInfoConfig.h"
#include "generic/collections/EnumList.h"

namespace GameLogic {

/// When a row is hidden.
enum class HideBhv { Never, Aways, ValueIsZero, DeltaIsZero, ValueAndDeltaAreZero };
REFLECT_ENUM(HideBhv, Never, Aways, ValueIsZero, DeltaIsZero, ValueAndDeltaAreZero)

/// Where the rows go that an upgrade changes.
enum class SortingBhv { WithDeltaFirst, WithoutDeltaFirst, DefaultSort };
REFLECT_ENUM(SortingBhv, WithDeltaFirst, WithoutDeltaFirst, DefaultSort)

struct StatShowInfo {
    HideBhv hideBhv = HideBhv::Never;

    [[nodiscard]] bool AllowShow(const StatInfoData& statInfoData) const;

    REFLECT(StatShowInfo, (), hideBhv)
};

/// Which stats one screen shows, and in what order.
struct StatShowInfoConfig final : Engine::Asset {
    SortingBhv sortingBhv = SortingBhv::WithDeltaFirst;
    Tessaply::EnumDictionary<StatType, StatShowInfo> statsToShow;

    StatShowInfoConfig() { statsToShow.OnAfterDeserialize(); }

    /// Drops the rows that are hidden or not listed. Apart from `sortingBhv`, the rest take the order of `statsToShow`.
    void Filter(std::vector<StatInfoData>& statInfoList) const;

    REFLECT(StatShowInfoConfig, (Engine::Asset), sortingBhv, statsToShow)
};

}  // namespace GameLogic
