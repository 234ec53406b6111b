/*
 * Checks and applies three changes to spells: placing one in a deck, granting levels and buying a
 * level. Try only reads the model, while ApplyExecute writes to it without repeating those checks,
 * so a Try against the same state has to come first. The shared slot and level rules do most of
 * the work; what is added here is the guard on bound spells and the clearing of a spell from the
 * decks before it is placed.
 */
#include "interop/events/SpellEvents.h"

#include "interop/events/SelectionEventsExt.h"
#include "interop/events/UpgradeEventsExt.h"
#include "interop/rules/CharactersModelConfig.h"
#include "interop/rules/RulesCheck.h"
#include "interop/rules/SpellsModelConfig.h"

namespace Ostrevan {
namespace {

// A result of 0 or below counts as not bound.
bool IsBoundToSquadMember(const GameModel& model, int spellIndex) {
    // Character 0 does not bind its spells. The backend runs the same test, so it must stay so.
    return CharactersModelConfig::Current().GetCharacterIndex_BySpellIndex(model, spellIndex) > 0;
}

}  // namespace

bool SetSpellSelectionEvent::Try(const GameModel& model) const {
    const SpellsGameModel& spells = model.SpellsGameModel;
    // Refuses an absent selection too, because Decks() is then empty.
    if (!IsIndexOf(characterModelIndex, spells.Decks())) return false;

    const CharacterSpellValue& deck = spells.Decks()[characterModelIndex];
    if (IsBoundToSquadMember(model, newSpellModelIndex)) return false;
    // The spell being pushed out must be free as well. A slot the deck lacks reads as NO_INDEX
    // here, not out of range.
    if (IsBoundToSquadMember(model, deck.GetSelectedModelIndex(selectedSlotIndex))) return false;
    return SelectionEventsExt::TrySetSelection(deck.SelectedSpellModelIndexes, spells.Progress(), selectedSlotIndex,
                                               newSpellModelIndex);
}

void SetSpellSelectionEvent::ApplyExecute(GameModel& model) const {
    CharactersSpellsSelectionData& decks = Require(model.SpellsGameModel.CharactersSpellsSelection);
    // Has to precede the placement, or it would clear the slot just filled.
    decks.RemoveSpellFromAny(newSpellModelIndex);
    SelectionEventsExt::ExecuteSetSelection(decks.GetValue(characterModelIndex).SelectedSpellModelIndexes,
                                            selectedSlotIndex, newSpellModelIndex, true);
}

bool UpgradeSpellEvent::Try(const GameModel& model) const {
    const auto& config = SpellsModelConfig::Current().progressLine;
    return UpgradeEventsExt::TryUpgradeLevel(model.SpellsGameModel.Progress(), config, spellIndex, Count());
}

void UpgradeSpellEvent::CheckReward(RulesCheck& check) const {
    check.ExpectSpell(spellIndex, "spellIndex");
    check.ExpectSpellLevels(spellIndex, Count(), "Count");
}

void UpgradeSpellEvent::ApplyExecute(GameModel& model) const {
    UpgradeEventsExt::ExecuteUpgradeSpellLevel(model, spellIndex, Count());
}

bool PurchaseSpellLevelEvent::Try(const GameModel& model) const {
    const auto& config = SpellsModelConfig::Current().progressLine;
    return PurchaseExt::TryPurchaseLevel(model, model.SpellsGameModel.Progress(), config, spellIndex);
}

void PurchaseSpellLevelEvent::ApplyExecute(GameModel& model) const {
    PurchaseExt::ExecutePurchaseSpellLevel(model, spellIndex);
}

}  // namespace Ostrevan
