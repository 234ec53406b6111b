/*
 * Shows the squad's slots in the main menu and hides them while the selection window is open. A
 * click starts a coroutine that turns the selection state on, shows the window and waits for it to
 * go; that state drives both the background's animation and the visibility of the selectors. The
 * coroutine and `OnHide` share `_window`, and whichever empties it first is the one that brings
 * the slots back.
 */
#include "game/screens/squad/SquadTab.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/screens/squad/SquadSelectionWindow.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"
#include "runtime/tasks/Scheduler.h"

using namespace Infrastructure;

namespace GameUI {

void SquadTab::OnInitialized() {
    _windows = &Corvantis::ServiceLocator<UIWindowDispatcher>::Require();
}

void SquadTab::OnLayoutInstalled() {
    _background = CreateWidget<UIBackground>(Layout().background);
    for (SquadSelectorWidgetLayout* layout : Layout().selectors) {
        const auto& selector = _squadSelectors.emplace_back(CreateWidget<SquadSelectorWidget>(layout));
        KeepWithLayout(selector->Clicked.Subscribe(this, &SquadTab::OnClicked));
    }
}

void SquadTab::OnLayoutCleared() {
    _background = nullptr;
    _squadSelectors.clear();
}

void SquadTab::OnHide() {
    // Emptying `_window` ends the coroutine's wait and keeps it from resetting the state a second
    // time.
    if (SquadSelectionWindow* window = std::exchange(_window, nullptr)) window->RequestClose();
    SetSelectionState(false, /*immediate=*/true);
}

void SquadTab::OnSelectionState(bool immediate) {
    if (!_background) return;
    _background->PlayAnimation(SelectionState() ? Layout().enableAnimationKey : Layout().disableAnimationKey,
                               immediate);
    for (const auto& selector : _squadSelectors) selector->SetActive(!SelectionState(), immediate);
}

Task<> SquadTab::ShowSelectionWindowAsync(int slotIndex) {
    // Its slots can still be pressed while it slides away.
    if (!Active() || _windows->IsShow<SquadSelectionWindow>()) co_return;

    SetSelectionState(true);
    _window = &_windows->Show<SquadSelectionWindow>(
        SquadSelectionWindow::Args{.selectedSquadSlot = slotIndex, .disablePlayerResourceAnimation = true});
    co_await WaitWhile([this] { return _window && _windows->IsShow<SquadSelectionWindow>(); });

    // Still set only if the window closed while the tab stayed open.
    if (std::exchange(_window, nullptr)) SetSelectionState(false);
}

}  // namespace GameUI
