#pragma once

#include <vector>

#include "game/legacy_ui/base/screens/BaseScreen.h"
#include "game/legacy_ui/menu/map/LocationSelectionPanel.h"

namespace GameUI {

/// The older menu's map. Playing a level only makes it the active one of the player's progress: no battle starts.
class Map_MenuScreenPart final : public Generic::BaseScreenOf<Map_MenuScreenPart> {
public:
    std::vector<Engine::Handle<Generic::ButtonHelper>> playButtons;
    /// They play the first level that is not passed, or else the last.
    std::vector<Engine::Handle<Generic::ButtonHelper>> playLastLevelButtons;
    Engine::Handle<LocationSelectionPanel> locationSelectionPanel;
    /// Tells of the selected level. It reads that when it is enabled, so it has to cover the list.
    Engine::Handle<Engine::SceneObject> locationPanel;
    std::vector<Engine::Handle<Generic::ButtonHelper>> closeLocationButtons;

    [[nodiscard]] std::string_view ScreenId() const override { return "Map_MenuScreenPart"; }

    /// Opens the location panel even when the rules refuse the choice.
    void OnLevelSelected(int levelIndex) const;

private:
    void OnInitialize() override;
    void OnDeInitialize() override { _clicks.Clear(); }
    void OnShow() override;

    void OnClickPlay() const;
    void OnClickLastLevelPlay() const;
    void CloseLocationPanel() const { locationPanel->SetActive(false); }

    Subscriptions _clicks;

    REFLECT(Map_MenuScreenPart, (Generic::BaseScreen), playButtons, playLastLevelButtons, locationSelectionPanel,
            locationPanel, closeLocationButtons)
};

}  // namespace GameUI
