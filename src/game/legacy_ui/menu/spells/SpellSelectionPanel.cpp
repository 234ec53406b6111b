/*
 * Runs the list of spells, its two info panels and the replace mode. Choosing an element announces
 * it through SelectCardEvent and then fills a panel. When a panel reports a failed replacement,
 * the selection is kept and the next click on a deck slot sends it to LegacySpellService. A
 * successful change closes the panels, redraws the list and raises UpdateCardEvent.
 */
#include "game/legacy_ui/menu/spells/SpellSelectionPanel.h"

#include "game/meta/legacy/LegacySpellService.h"
#include "interop/events/SpellEvents.h"

namespace GameUI {

using Corvantis::ServiceLocator;
using GameMeta::LegacySpellService;

// Replace mode is ended too, so one left open on an earlier visit cannot catch the first click on
// a deck slot.
void SpellSelectionPanel::Show() {
    const auto& spells = ServiceLocator<LegacySpellService>::Get();
    shortInfoPanel->Hide();
    fullInfoPanel->Hide();
    EndReplacing();
    ShowCards(spells.SpellsConfig().progressLine, spells.GetSpellsGameModel().Progress());
}

// A negative index clears the selection. It does not end replace mode by itself; HideInfoPanel
// does both.
void SpellSelectionPanel::OnElementSelected(int elementIndex) {
    SetSelectedElement(elementIndex);
    if (elementIndex < 0) {
        shortInfoPanel->Hide();
        fullInfoPanel->Hide();
        SelectCardEvent.Invoke({});
        return;
    }

    const SpellCardInfoContext context(ContextIndexAt(elementIndex));
    EnsureShowElement(elementIndex);
    // First, since the panels' buttons go by the deck slot that this highlights.
    SelectCardEvent.Invoke(context);
    ShowSelectedIn(*shortInfoPanel, *fullInfoPanel, context);
}

// Outside replace mode the click selects the slot's spell in the list. In replace mode the two
// indices are passed on by value, which matters because a successful replacement makes the deck
// panel rebuild its slots while this call is still running.
void SpellSelectionPanel::OnDeckSlotClicked(const DeckSlotHelper& slot) {
    if (_replacing) {
        ApplyReplace(slot.attachedCharIndex, slot.attachedSlotIndex);
    } else {
        OnContextSelected(slot.cardContext.CardIndex());
    }
}

void SpellSelectionPanel::Awake() {
    CardSelectionPanel::Awake();
    cancelReplacing->Hide();
    _subscriptions += cancelReplacing->OnClickEvent.Subscribe(this, &SpellSelectionPanel::EndReplacing);
    _subscriptions += shortInfoPanel->ShowInfoEvent.Subscribe(this, &SpellSelectionPanel::ShowFullInfoPanel);
    _subscriptions += fullInfoPanel->ClosePanelEvent.Subscribe(this, &SpellSelectionPanel::HideInfoPanel);
    ListenTo(*shortInfoPanel);
    ListenTo(*fullInfoPanel);
}

// Both panels get the same reactions. A failed replacement leaves the panel and the selection
// alone, as ApplyReplace still needs the selected element, while applying or removing a card
// closes everything.
void SpellSelectionPanel::ListenTo(CardInfoPanelBase<SpellCardInfoContext>& infoPanel) {
    _subscriptions += infoPanel.ReplaceCardEvent_Failed.Subscribe([this](SpellCardInfoContext) { Replacing(); });
    _subscriptions += infoPanel.UpdateCardEvent.Subscribe(this, &SpellSelectionPanel::OnCardUpdated);
    for (auto* deckChange : {&infoPanel.ApplyCardEvent, &infoPanel.RemoveCardEvent}) {
        _subscriptions += deckChange->Subscribe([this](SpellCardInfoContext) { HideInfoPanel(); });
    }
}

void SpellSelectionPanel::ShowFullInfoPanel(SpellCardInfoContext context) const {
    // Show has to come first, since the panel ignores a context while it is hidden.
    fullInfoPanel->Show();
    fullInfoPanel->UpdateContext(context);
}

void SpellSelectionPanel::HideInfoPanel() {
    OnElementSelected(Ostrevan::NO_INDEX);
    EndReplacing();
}

void SpellSelectionPanel::OnCardUpdated(SpellCardInfoContext context) const {
    ReShowElements();
    UpdateCardEvent.Invoke(context);
}

void SpellSelectionPanel::Replacing() {
    _replacing = true;
    cancelReplacing->Show();
}

void SpellSelectionPanel::EndReplacing() {
    cancelReplacing->Hide();
    _replacing = false;
}

// Clicking slot 2 of character 3 with spell 7 selected sends (2, 7, 3): slot, spell, character. If
// the service refuses, replace mode and the selection stay, so another slot can be tried.
void SpellSelectionPanel::ApplyReplace(int characterIndex, int slotIndex) {
    // Read before HideInfoPanel, which clears the selection that this index comes from.
    const int spellIndex = ContextIndexAt(SelectedElementIndex());
    const Ostrevan::SetSpellSelectionEvent replacement(slotIndex, spellIndex, characterIndex);
    if (!ServiceLocator<LegacySpellService>::Get().SendEvent(replacement)) return;
    HideInfoPanel();
    OnCardUpdated(SpellCardInfoContext(spellIndex));
}

}  // namespace GameUI
