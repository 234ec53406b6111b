#pragma once

#include "game/screens/daily_reward/DailyRewardScrollItem.h"
#include "infrastructure/ui/lists/UIScrollGridItem.h"
#include "infrastructure/ui/lists/UIScrollPage.h"

namespace GameUI {

struct DailyRewardPageLayout final : Infrastructure::UIScrollPageLayout {
    // Played when its row has a day to claim, and when it has none.
    std::string enableAnimationKey;
    std::string disableAnimationKey;

    REFLECT(DailyRewardPageLayout, (Infrastructure::UIScrollPageLayout), enableAnimationKey, disableAnimationKey)
};

using DailyRewardRow = Infrastructure::UIScrollGridItemArgs<DailyRewardScrollItemArgs>;

/// The dot of one row of days. It tells whether something waits there.
class DailyRewardPage final : public Infrastructure::UIScrollPage<DailyRewardPageLayout, DailyRewardRow> {
    void OnInitialized() override;
    void OnLayoutCleared() override { _dayChanges.Dispose(); }
    void OnShowElement(const Generic::ArrayReference<DailyRewardRow>&) override;
    void OnHideElement(const Generic::ArrayReference<DailyRewardRow>&) override { _dayChanges.Dispose(); }

    void UpdateState(bool immediate);
    void OnDayUpdated(const Game::RewardDayClientModel&) { UpdateState(/*immediate=*/false); }

    Game::DailyRewardService* _service = nullptr;
    Subscription _dayChanges;
};

}  // namespace GameUI
