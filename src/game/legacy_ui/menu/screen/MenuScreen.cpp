/*
 * Runs the three tabs of the older menu. A click on a tab moves the highlight to its button and
 * swaps the open part for the one found through the service locator. At most one part is
 * remembered as open, and hiding the menu hides it too.
 */
#include "game/legacy_ui/menu/screen/MenuScreen.h"

#include "game/legacy_ui/menu/map/Map_MenuScreenPart.h"
#include "game/legacy_ui/menu/rewards/RewardScreen.h"
#include "game/legacy_ui/menu/spells/Spells_MenuScreenPart.h"
#include "game/legacy_ui/menu/squad/Squad_MenuScreenPart.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/RewardEvents.h"

namespace GameUI {

using Corvantis::ServiceLocator;

void MenuScreen::OnInitialize() {
    _clicks += squadButton->OnClickEvent.Subscribe(this, &MenuScreen::OnClickSquad);
    _clicks += mapButton->OnClickEvent.Subscribe(this, &MenuScreen::OnClickMap);
    _clicks += spellsButton->OnClickEvent.Subscribe(this, &MenuScreen::OnClickSpells);
}

void MenuScreen::OnShow() {
    // Sent before the rest, so that the calendar's check below reads the model after the log-in.
    GameMeta::GameModelHandler::SendEvent(Ostrevan::LogInEvent::Now());
    firstLoadingScreen->SetActive(false);
    OnClickMap();
    dailyRewardsPanel->ShowIfNecessary();
}

void MenuScreen::OnClickSquad() {
    SelectButton(squadButton);
    ShowScreenPart(ServiceLocator<Squad_MenuScreenPart>::Require());
}

void MenuScreen::OnClickMap() {
    SelectButton(mapButton);
    ShowScreenPart(ServiceLocator<Map_MenuScreenPart>::Require());
}

void MenuScreen::OnClickSpells() {
    SelectButton(spellsButton);
    ShowScreenPart(ServiceLocator<Spells_MenuScreenPart>::Require());
}

void MenuScreen::SelectButton(Generic::HighlightButtonHelper* button) {
    // The old button goes dark first; clicking the selected tab again therefore leaves it lit.
    if (_selectedButton) _selectedButton->Highlight(false);
    _selectedButton = button;
    if (button) button->Highlight(true);
}

void MenuScreen::ShowScreenPart(BaseScreen& part) {
    HideScreenPart();
    _showedScreenPart = part;
    part.Show();
}

void MenuScreen::HideScreenPart() {
    // The handle is cleared before the part hides, so a repeated call finds nothing to do.
    if (BaseScreen* part = std::exchange(_showedScreenPart, nullptr)) part->Hide();
}

}  // namespace GameUI
