/*
 * Turns the game mode into a change of screen. The mode is read once at the start and then
 * followed by event; ChangeTo hides the present screen and runs PrepareAndShow in `_screenChange`,
 * where a later change can drop it.
 */
#include "game/screens/presenters/DefaultScreenPresenter.h"

#include "corvantis/services/ServiceLocator.h"
#include "engine/scene/Time.h"
#include "game/screens/main_menu/MainMenu.h"
#include "game/screens/modes/HUD.h"
#include "infrastructure/ui/screens/UIScreenDispatcher.h"
#include "runtime/tasks/Scheduler.h"

using namespace Corvantis;
using namespace Infrastructure;

namespace Game {
namespace {

template <class Screen>
Task<> PrepareAndShow(UIScreenDispatcher& screens) {
    const double start = Engine::Time::RealtimeSinceStartup();
    const TaskCompletionSource<> prepared;
    const AssetLease layout = screens.Prepare<Screen>([prepared] { prepared.TrySetResult(); });
    co_await prepared.GetTask();

    const int remainingMs =
        DefaultScreenPresenter::DEFAULT_DELAY_MS - Saturate((Engine::Time::RealtimeSinceStartup() - start) * 1000);
    // Only the rest of the minimum is waited for: a layout ready after 300 ms waits 700 more, one
    // that took 1200 ms not at all. Unscaled time keeps a paused game from stretching this.
    if (remainingMs > 0) co_await Delay(remainingMs, {}, DelayType::Unscaled);
    screens.Show<Screen>();
}

}  // namespace

void DefaultScreenPresenter::OnInitialize() {
    GameService& service = ServiceLocator<GameService>::Get();
    OnChangedMode(service.Mode());
    Keep(service.ModeChanged.Subscribe(this, &DefaultScreenPresenter::OnChangedMode));
}

void DefaultScreenPresenter::OnChangedMode(GameMode mode) {
    if (mode == GameMode::Core) ChangeTo<GameUI::HUD>();
    if (mode == GameMode::None) ChangeTo<GameUI::MainMenu>();
}

template <class Screen>
void DefaultScreenPresenter::ChangeTo() {
    // Cleared before the early return, so that a pending change to another screen is dropped even
    // when the wanted one is already up.
    _screenChange.Clear();
    UIScreenDispatcher& screens = ServiceLocator<UIScreenDispatcher>::Require();
    if (dynamic_cast<Screen*>(screens.Current())) return;

    screens.Hide();
    _screenChange.Run(PrepareAndShow<Screen>(screens));
}

}  // namespace Game
