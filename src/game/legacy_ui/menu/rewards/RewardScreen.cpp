/*
 * Builds the reward calendar and claims from it. Enabling the screen queues `UpdateContent`, which
 * lists the rewards of each day, lets the pages take days in turn, and then scrolls to the day to
 * focus. `FillPages` returns the end of each page, and `PageOf` uses these ends to turn a day into
 * a page. Claiming goes down through pages and lines to the single blocks, and the screen hides
 * after a short delay.
 */
#include "game/legacy_ui/menu/rewards/RewardScreen.h"

#include <algorithm>

#include "game/legacy_ui/base/buttons/ToggleHelper.h"
#include "game/meta/holder/GameModelHandler.h"
#include "generic/events/EngineEventHandler.h"
#include "generic/events/TimeEvent.h"
#include "interop/events/RewardEvents.h"
#include "interop/model/GameModel.h"
#include "interop/rules/RewardsModelConfig.h"
#include "runtime/core/Log.h"

namespace GameUI {

using namespace GameMeta;
using namespace Generic;
using namespace Ostrevan;

namespace {

/// A day that is claimed keeps showing what it gave, not what it gives in the next cycle.
std::vector<RewardList> ListDays(const DailyRewardsGameModel& calendar) {
    std::vector<RewardList> days;
    for (const RewardDayConfig& day : RewardsModelConfig::Current().rewardDays) {
        // `days` holds just the earlier days here, so its count is the index of the day being
        // added.
        days.push_back(day.GetRewards(calendar.GetRewardDayClaimInfo(CountOf(days)).CreateRevertedClaimInfo()).rewards);
    }
    return days;
}

int FocusDay(const DailyRewardsGameModel& calendar, int daysCount) {
    const int currentDay = calendar.DailyReward.CurrentRewardDayIndex;
    // Searches backwards from the current day, capped to the list: with 7 days and a current index
    // of 9 it starts at 6. If 6 is claimed and 5 is not, it returns 5.
    for (int day = std::min(currentDay, daysCount - 1); day >= 0; --day) {
        if (!calendar.GetRewardDayClaimInfo(day).IsClaimed()) return day;
    }
    // This may lie beyond the last day, which `PageOf` puts on the last page.
    return currentDay;
}

/// The last page for a day that is on none.
int PageOf(int day, std::span<const int> pageEnds) {
    // An end is the first day after its page, so the first end greater than `day` marks its page.
    // With ends 7 and 14, day 6 is on page 0 and day 7 on page 1; day 14 would give 2 and is
    // capped to 1. Without pages the result is -1.
    const auto pagesBefore = std::ranges::upper_bound(pageEnds, day) - pageEnds.begin();
    return std::min(Narrow<int>(pagesBefore), CountOf(pageEnds) - 1);
}

}  // namespace

void RewardScreen::ShowIfNecessary() const {
    GetSceneObject().SetActive(ClaimAllDailyRewardsEvent().Try(GameModelHandler::RequireGameModel()));
}

void RewardScreen::ClaimAll() const {
    // Each block sends its own event, and those that are refused keep their look.
    for (int i = 0; i < rewardPanelAllocator.Length(); ++i) rewardPanelAllocator[i].ClaimAll();
    TimeEvent::CreateDelayEvent({this, &RewardScreen::Hide}, claimAllCloseDelay).Schedule();
}

void RewardScreen::UpdateContent() {
    const DailyRewardsGameModel& calendar = GameModelHandler::RequireGameModel().DailyRewardsGameModel;
    const std::vector<RewardList> days = ListDays(calendar);
    const std::vector<int> pageEnds = FillPages(days);
    rewardPanelsScrollSnap->GoToPanel(PageOf(FocusDay(calendar, CountOf(days)), pageEnds));
    HighlightPagesUpTo(PageOf(calendar.DailyReward.CurrentRewardDayIndex, pageEnds));
}

void RewardScreen::Awake() {
    for (const auto& button : closeButtons) _clicks += button->OnClickEvent.Subscribe(this, &RewardScreen::Hide);
    for (const auto& button : claimAllButtons) _clicks += button->OnClickEvent.Subscribe(this, &RewardScreen::ClaimAll);
}

void RewardScreen::OnEnable() {
    EngineEventHandler::LateExecuteOnceEvent().Add({this, &RewardScreen::UpdateContent});
}

std::vector<int> RewardScreen::FillPages(std::span<const RewardList> days) {
    std::vector<int> pageEnds;
    rewardPanelAllocator.SetupLenght(0);
    for (int nextDay = 0; nextDay < CountOf(days);) {
        const int firstDay = nextDay;
        RewardPanelHelper& page = rewardPanelAllocator.Allocate();
        page.Show(days, nextDay);
        // A page that took no day would leave `nextDay` unchanged and the loop endless. The empty
        // page is dropped again, so the pages kept match `pageEnds`, and the remaining days are
        // not shown.
        if (nextDay == firstDay) {
            Log::Error(fmt::format("No page of the calendar has room for day {}.", firstDay + 1), Name());
            rewardPanelAllocator.SetupLenght(CountOf(pageEnds));
            break;
        }
        rewardPanelsScrollSnap->AddToBack(page.GetTransform());
        pageEnds.push_back(nextDay);
    }
    return pageEnds;
}

void RewardScreen::HighlightPagesUpTo(int lastPage) const {
    int page = 0;
    for (const Engine::SceneObject* dot : rewardPanelsScrollSnap->Toggles()) {
        const auto* toggle = dot->GetComponent<ToggleHelper>();
        if (toggle && toggle->GetHighlightHelper()) toggle->GetHighlightHelper()->Highlight(page <= lastPage);
        // Dots without a toggle count as well, so that the number stays in step with the pages.
        ++page;
    }
}

}  // namespace GameUI
