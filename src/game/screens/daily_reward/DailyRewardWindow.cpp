/*
 * Runs the reward calendar: it lists the service's days, sends claims of one day or of all to the
 * service, and asks to close when nothing can be claimed. The claim button is refreshed on show
 * and at the service's update event, not by the clicks themselves.
 */
#include "game/screens/daily_reward/DailyRewardWindow.h"

#include <optional>

#include "corvantis/services/ServiceLocator.h"
#include "game/client/DailyRewardService.h"
#include "infrastructure/ui/popups/DefaultPopupAnimator.h"

using namespace Corvantis;
using namespace Game;
using namespace Infrastructure;

namespace GameUI {

void DailyRewardWindow::OnSetupDefaultAnimator() {
    SetAnimator<DefaultPopupAnimator>();
}

void DailyRewardWindow::OnInitialized() {
    _service = &ServiceLocator<DailyRewardService>::Get();
}

void DailyRewardWindow::OnLayoutInstalled() {
    const DailyRewardWindowLayout& layout = Layout();
    KeepWithLayout(layout.claim->Clicked.Subscribe(this, &DailyRewardWindow::OnClaimClicked));
    _localizationAssigner.SetText(*layout.title);
    _localizationAssigner.SetText(*layout.description);
    _localizationAssigner.SetText(*layout.claimText);

    CreateWidget(_scroll, layout.scroll);
    KeepWithLayout(_scroll->Clicked.Subscribe(this, &DailyRewardWindow::OnDayClicked));
    if (layout.playerResourceGroup) CreateWidget(_playerResourceGroup, layout.playerResourceGroup);
}

void DailyRewardWindow::OnLayoutCleared() {
    _dayChanges.Dispose();
    _localizationAssigner.Dispose();
    // OnShow and OnHide test this pointer, and the next layout may come without the optional
    // group, so the widget must not outlast the layout it was made for.
    _playerResourceGroup.reset();
}

void DailyRewardWindow::OnShow(Args& args) {
    UpdateClaimButton();
    _dayChanges = _service->Updated.Subscribe(this, &DailyRewardWindow::OnDayUpdated);
    if (_playerResourceGroup) {
        _playerResourceGroup->Show(GameMeta::ResourceType::Currency, args.disablePlayerResourceAnimation);
    }
    ShowDays();
}

void DailyRewardWindow::OnHide(Args& args) {
    _dayChanges.Dispose();
    if (_playerResourceGroup && !args.disablePlayerResourceAnimation) _playerResourceGroup->Hide();
}

void DailyRewardWindow::ShowDays() {
    const SharedArray<DailyRewardScrollItemArgs> days(_service->Days().Length());
    std::optional<int> firstToClaim;
    for (const RewardDayClientModel& day : _service->Days()) {
        // The day's index picks the slot, so the indexes must be unique and stay below the length:
        // 0 to 6 for seven days.
        days[day.Index()] = {.model = &day, .Index = day.Index()};
        // Keeps the first match in the service's order. If days 0 and 1 are claimed and 2 and 3
        // can be, the scroll moves to 2; if none can be, it is not moved.
        if (!firstToClaim && _service->CanClaim(day)) firstToClaim = day.Index();
    }
    _scroll->Show(days);
    if (firstToClaim) _scroll->MoveTo(*firstToClaim);
}

void DailyRewardWindow::UpdateClaimButton() {
    const bool canClaim = _service->CanAnyClaim();
    Layout().claim->SetInteractable(canClaim);
    // This runs on show too, so a window opened with nothing to claim asks to close right away.
    if (!canClaim) Tasks().Run(RequestCloseAsync());
}

void DailyRewardWindow::OnDayClicked(DailyRewardScroll&, DailyRewardScrollItem& item) {
    _service->Claim(Require(item.Model(), "reward day"));
}

void DailyRewardWindow::OnClaimClicked() {
    _service->ClaimAll();
    // Asks to close whatever the claim has left, without waiting for an update to find that
    // nothing remains.
    Tasks().Run(RequestCloseAsync());
}

}  // namespace GameUI
