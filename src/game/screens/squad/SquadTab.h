#pragma once

#include "game/screens/common/EntryIds.h"
#include "game/screens/common/MainMenuTab.h"
#include "game/screens/squad/SquadSelectorWidget.h"
#include "infrastructure/ui/controls/UIBackground.h"

namespace Infrastructure {
class UIWindowDispatcher;
}

namespace GameUI {

class SquadSelectionWindow;

struct SquadTabLayout final : Infrastructure::UIBaseTabLayout {
    Engine::Handle<Infrastructure::UIBackgroundLayout> background;
    // The background's looks while the window is open, and at rest.
    std::string enableAnimationKey;
    std::string disableAnimationKey;
    std::vector<Engine::Handle<SquadSelectorWidgetLayout>> selectors;

    REFLECT(SquadTabLayout, (Infrastructure::UIBaseTabLayout), background, enableAnimationKey, disableAnimationKey,
            selectors)
};

/// The squad in the main menu. A click on a slot opens the `SquadSelectionWindow` in the slots' place.
class SquadTab final : public MainMenuTab<SquadTabLayout> {
public:
    [[nodiscard]] std::string GetEntryId() const override { return TabType::SQUAD; }

private:
    void OnInitialized() override;
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnHide() override;
    void OnSelectionState(bool immediate) override;

    void OnClicked(SquadToggle&, int slotIndex) { Tasks().Run(ShowSelectionWindowAsync(slotIndex)); }
    Task<> ShowSelectionWindowAsync(int slotIndex);

    Infrastructure::UIWindowDispatcher* _windows = nullptr;
    std::shared_ptr<Infrastructure::UIBackground> _background;
    std::vector<std::shared_ptr<SquadSelectorWidget>> _squadSelectors;
    SquadSelectionWindow* _window = nullptr;
};

}  // namespace GameUI
