/*
 * Lets the player pick a character for the selected squad slot. Show loads the list and the slot's
 * present character, and choosing an element fills an info panel and the slot's card. The info
 * panels' events come back here: squad changes clear the selection, while an update redraws the
 * card, the circle and the list. Clicking another slot in the circle runs Show again for that
 * slot.
 */
#include "game/legacy_ui/menu/squad/CharacterSelectionPanel.h"

#include "game/meta/legacy/LegacyCharacterService.h"

namespace GameUI {

void CharacterSelectionPanel::Show() {
    const auto& characters = Corvantis::ServiceLocator<GameMeta::LegacyCharacterService>::Get();
    shortInfoPanel->Hide();
    fullInfoPanel->Hide();
    ShowCards(characters.CharactersConfig().progressLine, characters.GetCharactersGameModel().Progress());
    // The circle panel stores the new slot index before it raises SlotClickedEvent, so a Show that
    // comes from such a click already reads the new slot.
    selectedSlotCardHelper->Show(CharacterCardInfoContext::FromSlotIndex(characters.SelectedSlotIndex()));
    squadCirclePanel->Show();
}

// A negative index closes both info panels and returns early, so selectedSlotCardHelper keeps the
// card it showed last.
void CharacterSelectionPanel::OnElementSelected(int elementIndex) {
    SetSelectedElement(elementIndex);
    if (elementIndex < 0) {
        shortInfoPanel->Hide();
        fullInfoPanel->Hide();
        return;
    }

    const CharacterCardInfoContext context(ContextIndexAt(elementIndex));
    EnsureShowElement(elementIndex);
    ShowSelectedIn(*shortInfoPanel, *fullInfoPanel, context);
    selectedSlotCardHelper->Show(context);
}

void CharacterSelectionPanel::Awake() {
    CardSelectionPanel::Awake();
    _subscriptions += close->OnClickEvent.Subscribe(this, &CharacterSelectionPanel::OnCloseClicked);
    _subscriptions += squadCirclePanel->SlotClickedEvent.Subscribe(this, &CharacterSelectionPanel::Show);
    _subscriptions += shortInfoPanel->ShowInfoEvent.Subscribe(this, &CharacterSelectionPanel::ShowFullInfo);
    _subscriptions += fullInfoPanel->ClosePanelEvent.Subscribe(this, &CharacterSelectionPanel::HideInfoPanels);
    ListenTo(*shortInfoPanel);
    ListenTo(*fullInfoPanel);
}

// Both panels are wired alike. UpdateCardEvent is kept out of the loop because its handler redraws
// without clearing the selection.
void CharacterSelectionPanel::ListenTo(CardInfoPanelBase<CharacterCardInfoContext>& infoPanel) {
    _subscriptions += infoPanel.UpdateCardEvent.Subscribe(this, &CharacterSelectionPanel::OnCardUpdated);
    for (auto* squadChange : {&infoPanel.ApplyCardEvent, &infoPanel.RemoveCardEvent, &infoPanel.ReplaceCardEvent,
                              &infoPanel.SwapCardEvent}) {
        _subscriptions += squadChange->Subscribe([this](CharacterCardInfoContext) { HideInfoPanels(); });
    }
}

// The screen part hides this panel during the Invoke. The selection is cleared after that, so it
// is not still there at the next Show.
void CharacterSelectionPanel::OnCloseClicked() {
    CloseClickedEvent.Invoke();
    HideInfoPanels();
}

// The short panel gives way to the full one, so the two are not seen together.
void CharacterSelectionPanel::ShowFullInfo(CharacterCardInfoContext context) const {
    shortInfoPanel->Hide();
    fullInfoPanel->Show();
    fullInfoPanel->UpdateContext(context);
}

// The same character can appear in all three views, so each is redrawn or one would show outdated
// values.
void CharacterSelectionPanel::OnCardUpdated(CharacterCardInfoContext context) const {
    selectedSlotCardHelper->Show(context);
    squadCirclePanel->UpdateContent();
    ReShowElements();
}

}  // namespace GameUI
