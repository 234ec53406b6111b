#pragma once

#include <vector>

#include "corvantis/extensions/EnumMask.h"
#include "runtime/core/DateTime.h"
#include "runtime/reflection/Reflect.h"

namespace Ostrevan {

enum class RewardClaimType { RegularClaimed, OneShotClaimed };
REFLECT_ENUM(RewardClaimType, RegularClaimed, OneShotClaimed)

/// What has been claimed of one reward day.
struct RewardClaimInfo {
    /// In the present cycle.
    Corvantis::EnumMask<RewardClaimType> claimState;
    /// Over all cycles; each picks the next pack of its kind.
    int regularRewardsClaimed = 0;
    int oneShotRewardsClaimed = 0;

    [[nodiscard]] bool IsClaimed() const { return claimState.mask != 0; }
    /// As it was before this cycle's claim, for showing what that claim gave.
    [[nodiscard]] RewardClaimInfo CreateRevertedClaimInfo() const;

    bool operator==(const RewardClaimInfo&) const = default;

    static void Describe(TypeBuilder<RewardClaimInfo>& type);
    REFLECT(RewardClaimInfo, (), claimState, regularRewardsClaimed, oneShotRewardsClaimed)
};

struct DailyReward {
    /// When a day was last opened; the zero date means never.
    DateTime CheckingDate;
    int CheckingInRow = 0;
    /// The last day opened.
    int CurrentRewardDayIndex = -1;

    bool operator==(const DailyReward&) const = default;

    REFLECT(DailyReward, (), CheckingDate, CheckingInRow, CurrentRewardDayIndex)
};

struct DailyRewardsGameModel {
    int ConfigVersion = 0;
    Ostrevan::DailyReward DailyReward;
    /// One entry per reward day of the rules.
    std::vector<RewardClaimInfo> RewardDaysClaimInfo;

    [[nodiscard]] RewardClaimInfo GetRewardDayClaimInfo(int dayIndex) const {
        return At(RewardDaysClaimInfo, dayIndex);
    }
    [[nodiscard]] int GetRewardDaysClaimInfoCount() const { return CountOf(RewardDaysClaimInfo); }

    bool operator==(const DailyRewardsGameModel&) const = default;

    REFLECT(DailyRewardsGameModel, (), ConfigVersion, DailyReward, RewardDaysClaimInfo)
};

}  // namespace Ostrevan
