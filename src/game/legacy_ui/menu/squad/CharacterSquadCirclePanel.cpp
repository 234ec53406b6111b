/*
 * Draws the squad's slots in each of its allocators and turns a click into the selected slot.
 * UpdateContent fills the cards from the service, and OnSlotSelected writes the choice back to it
 * before telling the listeners.
 */
#include "game/legacy_ui/menu/squad/CharacterSquadCirclePanel.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/meta/legacy/LegacyCharacterService.h"

namespace GameUI {

using Corvantis::ServiceLocator;
using GameMeta::LegacyCharacterService;

void CharacterSquadCirclePanel::Show() {
    GetSceneObject().SetActive(true);
    UpdateContent();
}

void CharacterSquadCirclePanel::UpdateContent() {
    const int slotCount = ServiceLocator<LegacyCharacterService>::Get().SquadLenght();
    for (auto& cards : contentAllocators) {
        // Clicks are subscribed in the allocator's callback and not in the loop below, which runs
        // over every card on each update and would pile up subscriptions.
        cards.SetupLenght(slotCount, [this](CharacterSlotCardHelper& card) {
            _selections += card.CardSelectedEvent.Subscribe(this, &CharacterSquadCirclePanel::OnSlotSelected);
        });
        // The order is reversed: with 4 slots, card 0 shows slot 3 and card 3 shows slot 0.
        for (int i = 0; i < slotCount; ++i) cards[i].Show(CharacterCardInfoContext::FromSlotIndex(slotCount - 1 - i));
    }
}

void CharacterSquadCirclePanel::OnSlotSelected(CharacterCardInfoContext context) const {
    // Must come before the event, since listeners open the character list for whatever slot the
    // service holds.
    ServiceLocator<LegacyCharacterService>::Get().SetSelectedSlotIndex(context.SlotIndex());
    SlotClickedEvent.Invoke();
}

}  // namespace GameUI
