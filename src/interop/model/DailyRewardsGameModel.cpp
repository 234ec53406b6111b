/*
 * Takes one off each counter whose kind is marked in claimState, so 5 becomes 4, and leaves the
 * result's claimState at its default.
 */
#include "interop/model/DailyRewardsGameModel.h"

namespace Ostrevan {

RewardClaimInfo RewardClaimInfo::CreateRevertedClaimInfo() const {
    return {.regularRewardsClaimed =
                WrappingSubtract(regularRewardsClaimed, claimState.Has(RewardClaimType::RegularClaimed)),
            .oneShotRewardsClaimed =
                WrappingSubtract(oneShotRewardsClaimed, claimState.Has(RewardClaimType::OneShotClaimed))};
}

}  // namespace Ostrevan
