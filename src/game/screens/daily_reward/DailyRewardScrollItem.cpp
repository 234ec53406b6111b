/*
 * Shows one day: its number, its rewards and its claim state. Showing fills in all of it, then a
 * subscription to that day's model refreshes just the button and the mark. The subscription ends
 * on hide or when the layout is cleared.
 */
#include "game/screens/daily_reward/DailyRewardScrollItem.h"

#include <algorithm>

#include "game/client/DailyRewardService.h"
#include "game/screens/daily_reward/RewardExt.h"
#include "infrastructure/localization/LocKeys.h"

using namespace Corvantis;
using namespace Game;
using namespace GameMeta;
using namespace Infrastructure;

namespace GameUI {

void DailyRewardScrollItem::OnInitialized() {
    _service = &ServiceLocator<DailyRewardService>::Get();
}

void DailyRewardScrollItem::OnLayoutInstalled() {
    KeepWithLayout(Layout().claim->button->Clicked.Subscribe(this, &DailyRewardScrollItem::OnClaimClicked));
    CreateWidget(_rewards, Layout().rewards);
}

void DailyRewardScrollItem::OnLayoutCleared() {
    _dayChanges.Dispose();
    _localizationAssigner.Dispose();
}

void DailyRewardScrollItem::OnShow(Args& args) {
    if (!args.model) return Reset();
    const RewardDayClientModel& day = *args.model;

    // Indexes start at 0 but the label counts from 1, so the day with index 6 is given the number
    // 7.
    _localizationAssigner.SetText(Layout().claim->label, LocKeys::LABEL_REWARD_DAY, LocTags::NUBMER, day.Index() + 1);
    ShowRewards(day);
    UpdateByClaim(day);
    _dayChanges = day.Updated.Subscribe(this, &DailyRewardScrollItem::UpdateByClaim);
}

void DailyRewardScrollItem::ShowRewards(const RewardDayClientModel& day) {
    std::vector<LabeledIconWidgetArgs> entries;
    RewardRarity rarity = RewardRarity::Common;
    for (const Ostrevan::Reward& reward : day.Rewards()) {
        const RewardConfig* config = RewardExt::GetEntry(reward);
        // A reward whose type the settings lack gets no icon and does not count towards the
        // rarity. If none is left, the background is the one for Common.
        if (!config) continue;
        // The comparison needs the rarities to be declared from the lowest to the highest.
        rarity = std::max(rarity, config->rarity);
        entries.push_back({.icon = config->icon, .label = Text::Format(LABEL_FORMAT, reward.rewardEvent->Count())});
    }
    _rewards->Show(SharedArray<LabeledIconWidgetArgs>::From(entries), /*immediate=*/true);
    Layout().background->SetSprite(RewardExt::GetEntry(rarity).highlightedLargeDailyRewardBackground);
}

void DailyRewardScrollItem::UpdateByClaim(const RewardDayClientModel& day) {
    Layout().claim->button->SetInteractable(_service->CanClaim(day));
    Layout().mark->SetActive(day.IsClaimed());
}

}  // namespace GameUI
