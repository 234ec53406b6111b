/*
 * Shows the map of levels and starts play from it. Showing the tab builds the nodes from the game
 * service, then selects and scrolls to the service's selected level; a win does the same while the
 * tab is shown. A click on a node opens the level window in the tab's place until that window
 * closes, while quick play goes straight to the service's last level.
 */
#include "game/screens/level_map/LevelMapTab.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/client/GameService.h"
#include "game/screens/level_map/LevelWindow.h"
#include "infrastructure/localization/LocKeys.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Random.h"
#include "runtime/tasks/Scheduler.h"

using namespace Corvantis;
using namespace Game;
using namespace Infrastructure;

namespace GameUI {
namespace {

/// How far across the map a node may stand.
constexpr float LEFTMOST = 0.3f;
constexpr float RIGHTMOST = 0.7f;

/// The same at every visit. It has a generator of its own, so that the battles' chance is left alone.
Vec2 PivotOf(int index, int count, int randomSeed) {
    // The index and the count both shape the seed: with 10 levels and a randomSeed of 1000, index
    // 4 gives 0.5 and so 500. Changing the count therefore moves the nodes, and a randomSeed below
    // the count makes some neighbours share a seed and a place.
    const float progress = static_cast<float>(index + 1) / static_cast<float>(count);
    Random random(static_cast<uint64_t>(Truncate(progress * static_cast<float>(randomSeed))));
    // The pivot is the mirror of the place: a node meant to stand 0.3 across the map gets a pivot
    // of 0.7.
    return {1 - random.Range(LEFTMOST, RIGHTMOST), 0.5f};
}

}  // namespace

void LevelMapTab::OnInitialized() {
    _windows = &ServiceLocator<UIWindowDispatcher>::Require();
    _service = &ServiceLocator<GameService>::Get();
}

void LevelMapTab::OnLayoutInstalled() {
    _background = CreateWidget<UIBackground>(Layout().background);
    CreateWidget(_scroll, Layout().scroll);
    KeepWithLayout(_scroll->Clicked.Subscribe(this, &LevelMapTab::OnScrollItemClicked));
    KeepWithLayout(Layout().quickPlay->button->Clicked.Subscribe(this, &LevelMapTab::OnQuickPlayClicked));
    _localizationAssigner.SetText(Layout().quickPlay->label, LocKeys::BUTTON_QUICK_PLAY);
}

void LevelMapTab::OnLayoutCleared() {
    _wins.Dispose();
    _localizationAssigner.Dispose();
}

void LevelMapTab::OnShow() {
    UpdateLevelMap();
    // Wins while the tab is hidden need no subscription, since showing it rebuilds the map anyway.
    _wins = GameLogic::GameCompletionStatePart::WinGameEvent().Subscribe(this, &LevelMapTab::UpdateLevelMap);
    PlaySelectionAnimation(/*immediate=*/true);
}

void LevelMapTab::OnHide() {
    _wins.Dispose();
    // The pointer is cleared before the close is requested, so that the waiting
    // ShowSelectionWindowAsync finds it null and leaves the selection state to this method.
    if (LevelWindow* window = std::exchange(_levelWindow, nullptr)) window->RequestClose();
    SetSelectionState(false);
}

void LevelMapTab::OnSelectionState(bool immediate) {
    PlaySelectionAnimation(immediate);
}

void LevelMapTab::UpdateLevelMap() {
    _scroll->Show(CollectArgs(), /*preservePosition=*/true, /*immediate=*/true);
    const LevelClientModel* selected = _service->Selected();
    // Without a selected level, the scroll stays at the position it has preserved.
    if (!selected) return;
    _scroll->Select(*selected, /*immediate=*/true);
    _scroll->MoveTo(*selected);
}

SharedArray<LevelMapScrollItemArgs> LevelMapTab::CollectArgs() const {
    const int count = _service->Length();
    SharedArray<LevelMapScrollItemArgs> nodes(count);
    for (int i = 0; i < count; ++i) {
        nodes[i] = {.model = &(*_service)[i], .pivot = PivotOf(i, count, Layout().randomSeed), .Index = i};
        // A node's successor gets its pivot one step later, so it is filled in backwards. The
        // final node keeps none and draws no line.
        if (i > 0) nodes[i - 1].nextPivot = nodes[i].pivot;
    }
    return nodes;
}

void LevelMapTab::PlaySelectionAnimation(bool immediate) {
    const std::string& key = SelectionState() ? Layout().enableAnimationKey : Layout().disableAnimationKey;
    _background->PlayAnimation(key, immediate);
    _scroll->PlayAnimation(key, immediate);
}

void LevelMapTab::OnQuickPlayClicked() {
    // The menu takes clicks until it has faded.
    if (_service->Mode() == GameMode::Core || !_quickPlayGuard.TryPass()) return;
    _service->Play(Require(_service->Last(), "level to play"));
}

void LevelMapTab::OnScrollItemClicked(LevelMapScroll&, LevelMapScrollItem& item) {
    // Its nodes can still be pressed while it slides away, and the window would open over the next tab or the battle.
    if (!Active() || _windows->IsShow(WindowType::SQUAD_SELECTION)) return;
    Tasks().Run(ShowSelectionWindowAsync(&item.Model()));
}

Task<> LevelMapTab::ShowSelectionWindowAsync(const LevelClientModel* level) {
    _scroll->Select(*level);
    SetSelectionState(true);
    _levelWindow = &_windows->Show<LevelWindow>(LevelWindow::Args{level});

    // The wait ends when the window is no longer shown or when OnHide has cleared the pointer. In
    // the second case the state has already been reset, and the exchange below keeps it from being
    // set and announced again.
    co_await WaitWhile([this] { return _levelWindow && _windows->IsShow<LevelWindow>(); });
    if (std::exchange(_levelWindow, nullptr)) SetSelectionState(false);
}

}  // namespace GameUI
