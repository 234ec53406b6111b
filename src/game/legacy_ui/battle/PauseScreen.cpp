/*
 * Wires the pause menu's buttons, with the surrender split into a request and a confirmation.
 */
#include "game/legacy_ui/battle/PauseScreen.h"

namespace GameUI {

void PauseScreen::OnInitialize() {
    Bind(surrenderButtons, [this] { confirmSurrenderScreen->SetActive(true); });
    Bind(continueButtons, {this, &PauseScreen::OnClickContinue});
    Listen(confirmSurrenderButton->OnClickEvent, {this, &PauseScreen::OnClickMenu});
}

void PauseScreen::OnShow() {
    PauseScreenBase::OnShow();
    // Closes a confirmation left open from the previous pause.
    confirmSurrenderScreen->SetActive(false);
}

}  // namespace GameUI
