/*
 * Links the main menu to the daily reward window. A newly shown screen and a change of focus both
 * end in OnShowed, which starts a wait in `_waits` only for a main menu with something to claim.
 * The window goes up once that menu reports itself open.
 */
#include "game/screens/presenters/DailyRewardPresenter.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/client/DailyRewardService.h"
#include "game/screens/daily_reward/DailyRewardWindow.h"
#include "generic/events/EngineEventHandler.h"
#include "infrastructure/ui/screens/UIScreenDispatcher.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"
#include "runtime/tasks/Scheduler.h"

using namespace Corvantis;
using namespace GameUI;
using namespace Infrastructure;

namespace Game {
namespace {

// The task takes its own shared pointer, held in the coroutine's frame, so the lambda's reference
// to it stays valid across the suspension.
Task<> ShowOnceOpen(std::shared_ptr<UIWidget> menu) {
    co_await WaitUntil([&menu] { return menu->Open(); });
    ServiceLocator<UIWindowDispatcher>::Require().Show<DailyRewardWindow>(
        DailyRewardWindow::Args{.disablePlayerResourceAnimation = true});
}

}  // namespace

void DailyRewardPresenter::OnInitialize() {
    // The service opens a new day when the focus returns, so it must hear of that first.
    ServiceLocator<DailyRewardService>::Get();
    // A screen shown before this point is not reported to the subscription below, so the present
    // one is checked by hand.
    CheckCurrentScreen();
    Keep(ServiceLocator<UIScreenDispatcher>::Require().Showed.Subscribe(this, &DailyRewardPresenter::OnShowed));
    Keep(Generic::EngineEventHandler::ApplicationFocusEvent().Subscribe(this,
                                                                        &DailyRewardPresenter::CheckCurrentScreen));
}

void DailyRewardPresenter::OnShowed(IScreen& screen) {
    if (screen.EntryId() != ScreenType::MAIN_MENU || !ServiceLocator<DailyRewardService>::Get().CanAnyClaim()) return;
    _waits.Run(ShowOnceOpen(screen.Widget().shared_from_this()));
}

void DailyRewardPresenter::CheckCurrentScreen() {
    if (IScreen* screen = ServiceLocator<UIScreenDispatcher>::Require().Current()) OnShowed(*screen);
}

}  // namespace Game
