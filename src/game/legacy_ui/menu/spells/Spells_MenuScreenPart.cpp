/*
 * Joins the deck strip and the spell list through their events, so that neither knows the other. A
 * deck click reaches the list, whose SelectCardEvent comes back to the deck. It ends there,
 * because OnCardSelected moves the highlight without raising DeckSlotClickedEvent.
 */
#include "game/legacy_ui/menu/spells/Spells_MenuScreenPart.h"

namespace GameUI {

void Spells_MenuScreenPart::Awake() {
    SpellDeckPanel& deck = *spellDeckPanel;
    SpellSelectionPanel& selection = *spellSelectionPanel;
    _subscriptions += deck.DeckSlotClickedEvent.Subscribe(&selection, &SpellSelectionPanel::OnDeckSlotClicked);
    // Rebuilds the strip and then highlights the changed spell. Plain OnCardSelected would still
    // show the old decks.
    _subscriptions += selection.UpdateCardEvent.Subscribe(
        [this](SpellCardInfoContext spell) { spellDeckPanel->UpdateContext(spell); });
    _subscriptions += selection.SelectCardEvent.Subscribe(&deck, &SpellDeckPanel::OnCardSelected);
}

void Spells_MenuScreenPart::OnShow() {
    // The deck goes first, so its slots and the ISpellDeck service are in place before the list
    // appears.
    spellDeckPanel->Show();
    spellSelectionPanel->Show();
}

}  // namespace GameUI
