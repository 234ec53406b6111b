/*
 * Switches between the squad circle and the character list, so that one is hidden whenever the
 * other is shown. A slot click opens the list, and its close event leads back to the circle.
 */
#include "game/legacy_ui/menu/squad/Squad_MenuScreenPart.h"

namespace GameUI {

// OnDeInitialize clears these subscriptions, so initializing the screen again does not make each
// click count twice.
void Squad_MenuScreenPart::OnInitialize() {
    _subscriptions += characterSquadCirclePanel->SlotClickedEvent.Subscribe(this, &Squad_MenuScreenPart::OnSlotClicked);
    _subscriptions +=
        characterSelectionPanel->CloseClickedEvent.Subscribe(this, &Squad_MenuScreenPart::ShowSquadCircle);
}

void Squad_MenuScreenPart::ShowSquadCircle() const {
    characterSquadCirclePanel->Show();
    characterSelectionPanel->Hide();
}

// No slot is passed along: the circle has already stored it in the character service, where the
// list's Show reads it.
void Squad_MenuScreenPart::OnSlotClicked() const {
    characterSquadCirclePanel->Hide();
    characterSelectionPanel->Show();
}

}  // namespace GameUI
