/*
 * Runs the main menu: it builds the tabs and their navigation, and switches between tabs as
 * buttons are toggled. A button's index is the position of its entry in the layout's `tabs`, and
 * the same index is the key in `_indexToTab`. A toggle starts one task that shows the new tab and
 * another that hides the old one. The two meet through the spinner, which holds back the hiding,
 * and `_nextTabIndex`, which tells each whether its tab is still the wanted one.
 */
#include "game/screens/main_menu/MainMenu.h"

#include <algorithm>

#include "corvantis/services/QLog.h"
#include "corvantis/services/ServiceLocator.h"
#include "engine/ui/controls/Button.h"
#include "game/client/GameService.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/screens/level_map/LevelMapTab.h"
#include "game/screens/settings/SettingsWindow.h"
#include "game/screens/spells/SpellsTab.h"
#include "game/screens/squad/SquadTab.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"
#include "interop/events/LocationLevelEvents.h"
#include "runtime/tasks/Scheduler.h"

using namespace Corvantis;
using namespace Infrastructure;

namespace GameUI {
namespace {

/// A quit on a battle's last screen leaves its run open until the next one starts. Ending it on arrival lets the menu
/// show what that run earned and unlocked, as the battle screen's own button would have.
void EndRunLeftOpen() {
    // Refused, quietly, when no run is open.
    if (ServiceLocator<Game::GameService>::Get().Mode() == Game::GameMode::None)
        GameMeta::GameModelHandler::SendEvent(Ostrevan::EndActiveLevelEvent());
}

}  // namespace

void MainMenu::OnLayoutInstalled() {
    _prevTabIndex = Layout().startTab;
    // The tabs go in before the navigation is built, because `OnToggled` ignores an index that has
    // no tab yet.
    AddTab(CreateRawWidget<SquadTab>());
    AddTab(CreateRawWidget<LevelMapTab>());
    AddTab(CreateRawWidget<SpellsTab>());

    CreateWidget(_navigation, Layout().tabGroup);
    KeepWithLayout(_navigation->Toggled.Subscribe(this, &MainMenu::OnToggled));
    _navigation->Show(CollectNavigationArgs());

    CreateWidget(_spinner, Layout().spinner);
    KeepWithLayout(Layout().settingsButton->Clicked.Subscribe(
        [] { ServiceLocator<UIWindowDispatcher>::Require().Show<SettingsWindow>(); }));

    CreateWidget(_playerResourceGroup, Layout().playerResourceGroup);
    _playerResourceGroup->Show(GameMeta::ResourceType::Currency);
}

void MainMenu::OnLayoutCleared() {
    // The switches go first, as their tasks work on the tabs and the spinner released below.
    _tabSwitches.Clear();
    _indexToTab.clear();
    _spinner.reset();
}

void MainMenu::OnShow() {
    EndRunLeftOpen();
    _navigation->Select(Layout().startTab, /*immediate=*/true);
}

void MainMenu::AddTab(const Tab& tab) {
    const std::vector<TabInfo>& tabs = Layout().tabs;
    const auto info = std::ranges::find(tabs, ContentReference<UITabEntry>(tab->GetEntryId()), &TabInfo::tabEntryRef);
    if (info == tabs.end()) {
        QLog::LogErrorFormat(this, "Not found entry for tab [ {0} ]", tab->WidgetTypeName());
        // A tab without an entry in the layout is dropped, and the menu goes on with the others.
        return tab->Dispose();
    }
    tab->Initialize(info->tabEntryRef.Get(), *this);
    // The key comes from the layout, not from the order of the `AddTab` calls: a tab whose entry
    // is third in `tabs` gets key 2 even if it is added first.
    _indexToTab[static_cast<int>(info - tabs.begin())] = tab;
    KeepWithLayout(tab->SelectionStateChanged.Subscribe([this](bool) { UpdateNavigation(); }));
}

MainMenuTabToggleGroup::Args MainMenu::CollectNavigationArgs() const {
    std::vector<MainMenuTabToggleArgs> toggles;
    // Entries without a tab still get a toggle, which cannot be pressed. Skipping them would shift
    // the later indices away from the keys of `_indexToTab`.
    for (const TabInfo& tab : Layout().tabs) {
        toggles.push_back({.notInteractable = tab.tabEntryRef.IsEmpty(),
                           .icon = tab.icon,
                           .labelLocArgs = tab.labelLocKey,
                           .indicators = tab.indicators});
    }
    return {.toggles = SharedArray<MainMenuTabToggleArgs>::From(toggles),
            .prioritySelectionItemIndexes = {Layout().startTab}};
}

// Looks at every tab instead of the one that changed, so the navigation stays off as long as any
// of them has its selection open.
void MainMenu::UpdateNavigation() {
    // A window that has begun to close lets presses through, so the navigation comes back under it at once.
    _navigation->SetActive(
        std::ranges::none_of(_indexToTab, [](const auto& entry) { return entry.second->SelectionState(); }));
}

int MainMenu::IndexOf(const ITab& tab) const {
    for (const auto& [index, candidate] : _indexToTab) {
        if (candidate.get() == &tab) return index;
    }
    // Reached for a tab that is not in the map, such as one that `AddTab` has disposed of.
    throw KeyNotFoundException();
}

void MainMenu::OnToggled(MainMenuTabToggle&, int index, bool selected, bool immediate) {
    const auto found = _indexToTab.find(index);
    if (found == _indexToTab.end()) return;
    const Tab& tab = found->second;

    if (selected) {
        // Set before the task starts, because `ShowTab` and `HideTab` compare their own index with
        // it.
        _nextTabIndex = index;
        _tabSwitches.Run(ShowTab(tab, index, immediate));
    } else {
        // A tab that is not active when it is deselected does not count as the previous one.
        if (tab->Active()) _prevTabIndex = index;
        _tabSwitches.Run(HideTab(tab, index, immediate));
    }
}

// The tab is taken by value, so the task shares its ownership for as long as it waits.
Task<> MainMenu::ShowTab(Tab tab, int index, bool immediate) {
    tab->Show(immediate);
    if (_spinner) _spinner->Show(tab.get());
    // A newer choice ends the wait too. If the player goes from tab 0 to 1 and on to 2 before 1 is
    // visible, the task of 1 sees 1 != 2 and takes back its own hold on the spinner.
    co_await WaitUntil([&] { return tab->Visible() || index != _nextTabIndex; });
    if (_spinner) _spinner->Hide(tab.get());
}

Task<> MainMenu::HideTab(Tab tab, int index, bool immediate) {
    // Keeps the old tab up while the new one loads. A spinner that has been reset ends the wait.
    co_await WaitWhile([this] { return _spinner && _spinner->Active(); });
    // The player may have come back to it meanwhile.
    if (index != _nextTabIndex) tab->Hide(immediate);
}

}  // namespace GameUI
