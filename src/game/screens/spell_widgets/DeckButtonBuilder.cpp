#include "game/screens/spell_widgets/DeckButtonBuilder.h"

#include "corvantis/services/ServiceLocator.h"
#include "infrastructure/localization/LocKeys.h"

using namespace Game;
using namespace Infrastructure;

namespace GameUI {

std::optional<UIButtonArgs> DeckButtonBuilder::Build(std::shared_ptr<Slot> slot, const SpellClientModel& spell) {
    _slot = slot;
    _spell = &spell;
    if (!spell.IsPurchased()) return std::nullopt;

    SpellDeckService& decks = Corvantis::ServiceLocator<SpellDeckService>::Get();
    const std::shared_ptr<Slot> holder = decks.IsUsed(spell);
    if (slot->IsEmpty() && !holder) {
        return Button(LocKeys::BUTTON_APPLY, decks.CanApply(*slot, spell),
                      [&decks, &spell, slot] { decks.Apply(*slot, spell); });
    }
    if (slot->Spell() == &spell) {
        return Button(LocKeys::BUTTON_REMOVE, decks.CanRemove(*slot), [&decks, slot] { decks.Remove(*slot); });
    }

    // The service's check passes a move within one character's deck, but the rules refuse it.
    const bool isInSameDeck = holder && holder->Character() == slot->Character();
    return Button(LocKeys::BUTTON_REPLACE, decks.CanReplace(*slot, spell) && !isInSameDeck,
                  [&decks, &spell, slot] { decks.Replace(*slot, spell); });
}

UIButtonArgs DeckButtonBuilder::Button(const char* labelKey, bool isAllowed, Action command) {
    const auto runOnce = [this, command = std::move(command)] {
        if (_clickGuard.TryPass()) command();
    };
    return {.labelLocArgs = labelKey, .action = runOnce, .notInteractable = !isAllowed};
}

}  // namespace GameUI
