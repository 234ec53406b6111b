#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/screens/common/EntryIds.h"
#include "game/screens/common/MainMenuTab.h"
#include "game/screens/main_menu/MainMenuTabToggle.h"
#include "game/screens/widgets/PlayerResourceGroupWidget.h"
#include "infrastructure/content/ContentReference.h"
#include "infrastructure/ui/controls/UISpinner.h"
#include "infrastructure/ui/screens/UIScreen.h"
#include "infrastructure/ui/tabs/UITabEntry.h"

namespace GameUI {

/// One button of the navigation.
struct TabInfo {
    /// Without one the button cannot be pressed.
    Infrastructure::ContentReference<Infrastructure::UITabEntry> tabEntryRef;
    std::string labelLocKey;
    const Engine::Sprite* icon = nullptr;
    /// What lights its marker.
    Corvantis::EnumMask<GameIndicatorType> indicators;

    REFLECT(TabInfo, (), tabEntryRef, labelLocKey, icon, indicators)
};

struct MainMenuLayout final : Infrastructure::UIBaseScreenLayout {
    /// The index of the tab that is selected whenever the menu comes up.
    int startTab = 0;
    std::vector<TabInfo> tabs;
    Engine::Handle<Engine::RectTransform> tabParent;
    Engine::Handle<Infrastructure::UIToggleGroupLayout> tabGroup;
    Engine::Handle<Infrastructure::UISpinnerLayout> spinner;
    Engine::Handle<Engine::Button> settingsButton;
    Engine::Handle<PlayerResourceGroupWidgetLayout> playerResourceGroup;

    REFLECT(MainMenuLayout, (Infrastructure::UIBaseScreenLayout), startTab, tabs, tabParent, tabGroup, spinner,
            settingsButton, playerResourceGroup)
};

/// The menu between battles: three tabs above a row of buttons. When tabs change, the old one stays up, under a
/// spinner, until the new one has loaded.
class MainMenu final : public Infrastructure::UIScreen<MainMenuLayout>, public Infrastructure::ITabGroup {
public:
    [[nodiscard]] std::string GetEntryId() const override { return ScreenType::MAIN_MENU; }

    [[nodiscard]] int IndexOf(const Infrastructure::ITab& tab) const override;
    [[nodiscard]] int PrevTabIndex() const override { return _prevTabIndex; }
    [[nodiscard]] int NextTabIndex() const override { return _nextTabIndex; }
    [[nodiscard]] Engine::RectTransform* TryGetRoot() const override {
        return HasLayout() ? Layout().tabParent.Get() : nullptr;
    }
    [[nodiscard]] Infrastructure::AlignmentGroupType GetAlignmentGroupType() const override {
        return Infrastructure::AlignmentGroupType::Bottom;
    }

private:
    using Tab = std::shared_ptr<BaseMainMenuTab>;

    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow() override;

    void AddTab(const Tab& tab);
    [[nodiscard]] MainMenuTabToggleGroup::Args CollectNavigationArgs() const;
    void UpdateNavigation();

    void OnToggled(MainMenuTabToggle&, int index, bool selected, bool immediate);
    Task<> ShowTab(Tab tab, int index, bool immediate);
    Task<> HideTab(Tab tab, int index, bool immediate);

    std::map<int, Tab> _indexToTab;
    std::shared_ptr<MainMenuTabToggleGroup> _navigation;
    std::shared_ptr<Infrastructure::UISpinner> _spinner;
    std::shared_ptr<PlayerResourceGroupWidget> _playerResourceGroup;
    int _prevTabIndex = 0;
    int _nextTabIndex = 0;
    TaskScope _tabSwitches;
};

}  // namespace GameUI
