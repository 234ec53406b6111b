/*
 * Chooses the button that fits one deck slot and one spell, and decides whether it can be pressed.
 * `Build` picks the case from what the slot holds, then asks both the deck service and the game
 * rules. A press runs the matching service command behind a click guard that all buttons of one
 * builder share, which is why the builder has to outlive them.
 */
#include "game/screens/spell_widgets/DeckButtonBuilder.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/meta/holder/GameModelHandler.h"
#include "infrastructure/localization/LocKeys.h"
#include "interop/events/SpellEvents.h"

using namespace Game;
using namespace Infrastructure;

namespace GameUI {
namespace {

/// The service's checks pass some changes that the rules then refuse, such as a move within one character's deck.
bool RulesAllow(const SpellDeckSlotClientModel& slot, int spellIndex) {
    // Without a character there is no index to put into the event, so the change counts as
    // refused.
    if (!slot.Character()) return false;
    const Ostrevan::SetSpellSelectionEvent change(slot.Index(), spellIndex, slot.Character()->Index());
    return change.Try(GameMeta::GameModelHandler::RequireGameModel());
}

}  // namespace

std::optional<UIButtonArgs> DeckButtonBuilder::Build(std::shared_ptr<Slot> slot, const SpellClientModel& spell) {
    // Stored before the early return, so `LastSpellFor` also answers for a spell that is not
    // purchased.
    _slot = slot;
    _spell = &spell;
    if (!spell.IsPurchased()) return std::nullopt;

    SpellDeckService& decks = Corvantis::ServiceLocator<SpellDeckService>::Get();
    if (slot->IsEmpty() && !decks.IsUsed(spell)) {
        // The command shares ownership of the slot but holds the spell and the service by
        // reference, so those two must outlive the button.
        return Button(LocKeys::BUTTON_APPLY, decks.CanApply(*slot, spell) && RulesAllow(*slot, spell.Index()),
                      [&decks, &spell, slot] { decks.Apply(*slot, spell); });
    }
    if (slot->Spell() == &spell) {
        return Button(LocKeys::BUTTON_REMOVE, decks.CanRemove(*slot) && RulesAllow(*slot, Ostrevan::NO_INDEX),
                      [&decks, slot] { decks.Remove(*slot); });
    }
    // Two cases are left: the slot holds another spell, or it is empty while this spell is already
    // used elsewhere.
    return Button(LocKeys::BUTTON_REPLACE, decks.CanReplace(*slot, spell) && RulesAllow(*slot, spell.Index()),
                  [&decks, &spell, slot] { decks.Replace(*slot, spell); });
}

UIButtonArgs DeckButtonBuilder::Button(const char* labelKey, bool isAllowed, Action command) {
    const auto runOnce = [this, command = std::move(command)] {
        if (_clickGuard.TryPass()) command();
    };
    return {.labelLocArgs = labelKey, .action = runOnce, .notInteractable = !isAllowed};
}

}  // namespace GameUI
