/*
 * Declares the pause menu that GameScreen finds through ServiceLocator and shows.
 */
#pragma once

#include "game/legacy_ui/battle/PauseScreenBase.h"

namespace GameUI {

/// Go on, or surrender after a confirmation.
class PauseScreen final : public PauseScreenBase<PauseScreen> {
public:
    // Hidden on each showing, until a surrender button is clicked.
    Engine::Handle<Engine::SceneObject> confirmSurrenderScreen;
    Engine::Handle<Generic::ButtonHelper> confirmSurrenderButton;
    // These only open the confirmation; confirmSurrenderButton is what leads to OnClickMenu.
    Buttons surrenderButtons;
    Buttons continueButtons;

    [[nodiscard]] std::string_view ScreenId() const override { return "PauseScreen"; }

private:
    void OnInitialize() override;
    void OnShow() override;

    // Names BaseScreen as the base, not the PauseScreenBase template.
    REFLECT(PauseScreen, (Generic::BaseScreen), confirmSurrenderScreen, confirmSurrenderButton, surrenderButtons,
            continueButtons)
};

}  // namespace GameUI
