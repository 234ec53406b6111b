#pragma once

#include "game/legacy_ui/base/screens/BaseScreen.h"
#include "game/legacy_ui/menu/squad/CharacterSelectionPanel.h"

namespace GameUI {

/// The older menu's squad: the circle of its slots, or the characters to put into one.
class Squad_MenuScreenPart final : public Generic::BaseScreenOf<Squad_MenuScreenPart> {
public:
    Engine::Handle<CharacterSquadCirclePanel> characterSquadCirclePanel;
    Engine::Handle<CharacterSelectionPanel> characterSelectionPanel;

    [[nodiscard]] std::string_view ScreenId() const override { return "Squad_MenuScreenPart"; }

private:
    void OnInitialize() override;
    void OnDeInitialize() override { _subscriptions.Clear(); }
    void OnShow() override { ShowSquadCircle(); }

    void ShowSquadCircle() const;
    void OnSlotClicked() const;

    Subscriptions _subscriptions;

    REFLECT(Squad_MenuScreenPart, (Generic::BaseScreen), characterSquadCirclePanel, characterSelectionPanel)
};

}  // namespace GameUI
