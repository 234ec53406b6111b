/*
 * Gives the list of days its pagination, and passes an item's click on as the scroll's own event,
 * with the scroll as its sender.
 */
#include "game/screens/daily_reward/DailyRewardScroll.h"

#include "game/screens/daily_reward/DailyRewardPage.h"
#include "infrastructure/ui/lists/UIScrollPagination.h"

namespace GameUI {

void DailyRewardScroll::OnSetupPagination() {
    SetPagination<Infrastructure::UIScrollPagination<DailyRewardPage>>();
}

void DailyRewardScroll::OnItemInitialized(DailyRewardScrollItem& item) {
    item.Clicked.Add({this, &DailyRewardScroll::OnItemClicked});
}

}  // namespace GameUI
