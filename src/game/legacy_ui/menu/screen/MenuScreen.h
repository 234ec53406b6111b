#pragma once

#include "game/legacy_ui/base/buttons/HighlightButtonHelper.h"
#include "game/legacy_ui/base/screens/BaseScreen.h"

namespace GameUI {

class RewardScreen;

/// The older main menu: three tabs, each of which shows a screen of its own. The game opens the widget menu instead,
/// so this one is seen only if somebody calls `Activate`.
class MenuScreen final : public Generic::BaseScreenOf<MenuScreen> {
public:
    /// Goes when the menu is first shown.
    Engine::Handle<Engine::SceneObject> firstLoadingScreen;
    Engine::Handle<RewardScreen> dailyRewardsPanel;
    Engine::Handle<Generic::HighlightButtonHelper> squadButton;
    Engine::Handle<Generic::HighlightButtonHelper> mapButton;
    Engine::Handle<Generic::HighlightButtonHelper> spellsButton;

    [[nodiscard]] std::string_view ScreenId() const override { return "MenuScreen"; }

    /// Opens on the map. It counts as a log-in, which ends a run that is still open.
    void Activate() { ForceShow(); }

private:
    void OnInitialize() override;
    void OnDeInitialize() override { _clicks.Clear(); }
    void OnShow() override;
    void OnHide() override { HideScreenPart(); }

    void OnClickSquad();
    void OnClickMap();
    void OnClickSpells();

    void SelectButton(Generic::HighlightButtonHelper* button);
    void ShowScreenPart(BaseScreen& part);
    void HideScreenPart();

    Engine::Handle<Generic::HighlightButtonHelper> _selectedButton;
    Engine::Handle<BaseScreen> _showedScreenPart;
    Subscriptions _clicks;

    REFLECT(MenuScreen, (Generic::BaseScreen), firstLoadingScreen, dailyRewardsPanel, squadButton, mapButton,
            spellsButton)
};

}  // namespace GameUI
