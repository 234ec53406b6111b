#pragma once

#include "game/screens/daily_reward/DailyRewardScrollItem.h"
#include "infrastructure/ui/lists/UIScrollGrid.h"

namespace GameUI {

/// The days of the calendar, with a page for each row.
class DailyRewardScroll final : public Infrastructure::UIScrollGrid<DailyRewardScrollItem> {
public:
    Event<DailyRewardScroll&, DailyRewardScrollItem&> Clicked;

private:
    void OnSetupPagination() override;
    void OnItemInitialized(DailyRewardScrollItem& item) override;

    void OnItemClicked(DailyRewardScrollItem& item) { Clicked.Invoke(*this, item); }
};

}  // namespace GameUI
