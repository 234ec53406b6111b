/*
 * Draws one calendar day and sends its claim. `Show` reads the day's state from the game model,
 * fills the icons, and derives the background from the rarest reward and the button state from
 * whether the day is open. `Claim` sends the event for the index that `Show` stored, then
 * recolours the block in place without a rebuild.
 */
#include "game/legacy_ui/menu/rewards/RewardBlockHelper.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/config/meta/RewardsMetaSettingsConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/RewardEvents.h"
#include "interop/model/GameModel.h"

namespace GameUI {

using namespace GameMeta;
using namespace Ostrevan;

namespace {

const RewardsMetaSettingsConfig& Settings() {
    return Corvantis::ServiceLocator<const RewardsMetaSettingsConfig>::Require();
}

}  // namespace

void RewardBlockHelper::Show(RewardList rewards, int dayIndex) {
    _dayIndex = dayIndex;
    const DailyRewardsGameModel& calendar = GameModelHandler::RequireGameModel().DailyRewardsGameModel;
    const bool isClaimed = calendar.GetRewardDayClaimInfo(dayIndex).IsClaimed();
    // Earlier days stay open too: with a current index of 3, an unclaimed day 2 can be claimed,
    // while day 4 cannot.
    const bool isReached = dayIndex <= calendar.DailyReward.CurrentRewardDayIndex;

    // This comes first because `ShowClaimed` tints only the icons already allocated, and
    // `SetupBackground` needs the rarity returned here.
    const RewardRarity rarity = ShowRewards(rewards);
    UpdateText();
    ShowClaimed(isClaimed);
    SetupBackground(rarity);
    SetupClaimAvailability(isReached && !isClaimed);
    GetSceneObject().SetActive(true);
}

void RewardBlockHelper::Claim() const {
    if (!GameModelHandler::SendEvent(ClaimDailyRewardEvent(_dayIndex))) return;
    ShowClaimed(true);
    SetupClaimAvailability(false);
}

RewardRarity RewardBlockHelper::ShowRewards(RewardList rewards) {
    RewardRarity rarity = RewardRarity::Common;
    rewardsAllocator.SetupLenght(0);
    for (const Reward& reward : rewards) {
        // The backend's rules may name a kind that this build has no picture of.
        const RewardConfig* config = Settings().rewardTypeList.Find(reward.rewardTypeId);
        // A skipped reward adds no icon and does not raise the rarity, so a day with none that are
        // known stays Common.
        if (!config) continue;
        rewardsAllocator.Allocate().Show(config->icon, reward.rewardEvent->Count());
        rarity = std::max(rarity, config->rarity);
    }
    return rarity;
}

void RewardBlockHelper::ShowClaimed(bool isClaimed) const {
    const Color textColor = isClaimed ? claimedTextColor : unclaimedTextColor;
    receivedMark->SetActive(isClaimed);
    dayText.text->SetColor(textColor);
    for (int i = 0; i < rewardsAllocator.Length(); ++i) {
        rewardsAllocator[i].SetTextColor(textColor);
        rewardsAllocator[i].SetIconColor(isClaimed ? claimedIconColor : unclaimedIconColor);
    }
}

void RewardBlockHelper::SetupBackground(RewardRarity rarity) const {
    const RarityView& view = Settings().rarityViews[rarity].value;
    background->SetSprite(isLarge ? view.largeDailyRewardBackground : view.dailyRewardBackground);
    highlightedBackground->SetSprite(isLarge ? view.highlightedLargeDailyRewardBackground
                                             : view.highlightedDailyRewardBackground);
}

// Exactly one of the two backgrounds is active after this, and the button reacts only along with
// the highlighted one.
void RewardBlockHelper::SetupClaimAvailability(bool isAvailable) const {
    background->GetSceneObject().SetActive(!isAvailable);
    highlightedBackground->GetSceneObject().SetActive(isAvailable);
    claimButton->SetInteractable(isAvailable);
}

}  // namespace GameUI
