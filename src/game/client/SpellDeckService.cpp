/*
 * Mirrors the model's spell selections as one deck of slots for each squad slot. A change is
 * checked, sent to the model as a selection event, and only when accepted copied into the slots,
 * which raises SlotUpdated. A squad change or the setup of a model rebuilds the decks with new
 * Slot objects and then raises Updated, so a slot held from before no longer belongs to a deck.
 * Within a deck the character's default spells come first, then the selectable slots in the
 * model's order.
 */
#include "game/client/SpellDeckService.h"

#include <algorithm>

#include "game/client/Verdict.h"
#include "game/config/meta/PlayerCharacterConfig.h"
#include "game/config/meta/SpellMetaUpgradeLineConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/SpellEvents.h"
#include "interop/model/GameModel.h"

using namespace GameMeta;
using namespace Ostrevan;
using Corvantis::ServiceLocator;

namespace Game {
namespace {

using Slot = SpellDeckService::Slot;
using Deck = SpellDeckService::Deck;

/// No slots for a character that the model lacks.
CharacterSpellValue ChosenSpellsOf(int characterIndex) {
    const auto decks = GameModelHandler::RequireGameModel().SpellsGameModel.Decks();
    return IsIndexOf(characterIndex, decks) ? decks[characterIndex] : CharacterSpellValue();
}

int CharacterIndexOf(const Slot& slot) {
    return slot.Character() ? slot.Character()->Index() : NO_INDEX;
}

bool SendSelection(const Slot& slot, int spellIndex) {
    // The slot is named by its place in the model's selection, not in the deck. NO_INDEX as the
    // spell clears it.
    return GameModelHandler::SendEvent(SetSpellSelectionEvent(slot.Index(), spellIndex, CharacterIndexOf(slot)));
}

SpellDeckService::RemoveErrorCode RemoveErrorOf(const Slot& slot) {
    using enum SpellDeckService::RemoveErrorCode;
    return slot.IsDefault() ? SlotByDefaultSpell : None;
}

Deck SlotsWhere(std::span<const Deck> decks, auto matches) {
    // The result keeps squad order and then deck order, so its front is the first match. It shares
    // ownership, so the slots in it outlive a rebuild.
    Deck found;
    for (const Deck& deck : decks) {
        std::ranges::copy_if(deck, std::back_inserter(found), [&](const auto& slot) { return matches(*slot); });
    }
    return found;
}

Deck EmptySlotsOf(const SpellDeckService& service) {
    return SlotsWhere(service.SquadSlotToDeckSlots(), std::mem_fn(&Slot::IsEmpty));
}

}  // namespace

SpellDeckService::SpellDeckService()
    : _squadService(ServiceLocator<SquadService>::Get()),
      _spells(ServiceLocator<SpellService>::Get()),
      _squadSlotToDeckSlots(_squadService.Length()) {
    _subscriptions += _squadService.SlotUpdated.Subscribe([this](const SquadSlotClientModel&) { FullUpdate(); });
    // This fills the decks, at once if there is a model.
    _subscriptions += GameModelHandler::SubscribeSetupEvent({this, &SpellDeckService::FullUpdate});
}

std::shared_ptr<Slot> SpellDeckService::GetSlotBySquadSlot(const SquadSlotClientModel& squadSlot, int index) const {
    // The index counts places in the deck, default slots included. With one default spell, place 1
    // holds the slot whose own Index() is 0.
    return At(At(_squadSlotToDeckSlots, squadSlot.Index()), index);
}

int SpellDeckService::CalculateAllDeckSlots(bool useDefault) const {
    // With 2 default and 3 selectable slots this counts 5 when useDefault is set, and 3 otherwise.
    return CountOf(
        SlotsWhere(_squadSlotToDeckSlots, [=](const Slot& slot) { return useDefault || !slot.IsDefault(); }));
}

int SpellDeckService::CalculateUsedDeckSlots(bool useDefault) const {
    return CountOf(SlotsWhere(_squadSlotToDeckSlots,
                              [=](const Slot& slot) { return !slot.IsEmpty() && (useDefault || !slot.IsDefault()); }));
}

std::shared_ptr<Slot> SpellDeckService::IsUsed(const SpellClientModel& spell) const {
    // Spells are compared by address, so the argument must come from the same SpellService list
    // that fills the slots; an equal index alone would not match.
    const Deck holders = SlotsWhere(_squadSlotToDeckSlots, [&](const Slot& slot) { return slot.Spell() == &spell; });
    return holders.empty() ? nullptr : holders.front();
}

bool SpellDeckService::CanApply(const Slot& slot, const SpellClientModel& spell, ApplyErrorCode* errorCode) const {
    return Internal::Report(ApplyErrorOf(slot, spell), errorCode);
}

bool SpellDeckService::Apply(Slot& slot, const SpellClientModel& spell) {
    Internal::Demand(
        ApplyErrorOf(slot, spell),
        "Error on apply spell by index [ {0} ] to slot by index [ {1} ] for character by index [ {2} ]. (code: {3})",
        spell.Index(), slot.Index(), CharacterIndexOf(slot));
    if (!SendSelection(slot, spell.Index())) return false;
    SetSpell(slot.shared_from_this(), &spell);
    return true;
}

bool SpellDeckService::CanRemove(const Slot& slot, RemoveErrorCode* errorCode) const {
    return Internal::Report(RemoveErrorOf(slot), errorCode);
}

bool SpellDeckService::Remove(Slot& slot) {
    Internal::Demand(RemoveErrorOf(slot),
                     "Error on remove spell from slot by index [ {0} ] for character by index [ {1} ]. (code: {2})",
                     slot.Index(), CharacterIndexOf(slot));
    if (!SendSelection(slot, NO_INDEX)) return false;
    // The model is read again for the whole deck, instead of clearing this slot alone, so other
    // selections that the removal moved are picked up too.
    CatchUpWithModel(At(_squadSlotToDeckSlots, slot.SquadSlot().Index()));
    return true;
}

bool SpellDeckService::CanReplace(const Slot& slot, const SpellClientModel& spell, ReplaceErrorCode* errorCode) const {
    return Internal::Report(ReplaceErrorOf(slot, spell), errorCode);
}

bool SpellDeckService::Replace(Slot& slot, const SpellClientModel& spell) {
    Internal::Demand(ReplaceErrorOf(slot, spell),
                     "Error on replace spell from slot by index [ {0} ] for character by index [ {1} ]. (code: {2})",
                     slot.Index(), CharacterIndexOf(slot));
    // Both slots are held before the event and the updates, since a listener may cause a rebuild
    // that drops them from the decks.
    const std::shared_ptr<Slot> target = slot.shared_from_this();
    const std::shared_ptr<Slot> used = IsUsed(spell);
    if (!SendSelection(slot, spell.Index())) return false;
    // The former holder is emptied first, so no listener finds the spell in two slots. Moving a
    // spell from slot 2 to slot 0 leaves slot 2 empty, and the spell that was in slot 0 becomes
    // free.
    if (used) SetSpell(used, nullptr);
    SetSpell(target, &spell);
    return true;
}

SpellDeckService::ApplyErrorCode SpellDeckService::ApplyErrorOf(const Slot& slot, const SpellClientModel& spell) const {
    using enum ApplyErrorCode;
    // The first failure is the one reported: a locked spell offered to a busy slot gives
    // NotPurchasedSpell, not BusySlot.
    if (spell.Unavailable()) return Unvailable;
    if (!spell.IsPurchased()) return NotPurchasedSpell;
    if (!slot.IsEmpty()) return BusySlot;
    return IsUsed(spell) ? UsedSpell : None;
}

SpellDeckService::ReplaceErrorCode SpellDeckService::ReplaceErrorOf(const Slot& slot,
                                                                    const SpellClientModel& spell) const {
    using enum ReplaceErrorCode;
    if (spell.Unavailable()) return Unavailable;
    if (slot.IsDefault()) return SlotByDefaultSpell;
    if (!spell.IsPurchased()) return NotPurchasedSpell;
    const std::shared_ptr<Slot> used = IsUsed(spell);
    // A spell that no slot holds leaves this pointer null, which matches no slot and passes both
    // tests.
    if (used.get() == &slot) return SameSlot;
    // Replacing empties the slot that held the spell, and a default slot must keep its own. An
    // empty target is accepted, unlike in ApplyErrorOf, where a busy one is refused.
    return used && used->IsDefault() ? UsedSlotByDefaultSpell : None;
}

void SpellDeckService::FillBySquadSlot(const SquadSlotClientModel& squadSlot) {
    Deck& deck = _squadSlotToDeckSlots[squadSlot.Index()];
    // Cleared before the character is checked, so a squad slot left without one ends up with an
    // empty deck.
    deck.clear();
    const CharacterClientModel* character = squadSlot.Character();
    if (!character) return;

    const auto addSlot = [&](int index, const SpellClientModel* spell) {
        deck.push_back(std::make_shared<Slot>(squadSlot, index));
        // SlotUpdated is raised here while the deck is still being filled; Updated is the signal
        // that the decks are complete. Slots that start empty raise nothing.
        if (spell) SetSpell(deck.back(), spell);
    };
    for (const SpellMetaUpgradeLineConfig* line : character->MetaConfig().playerCharacter.defaultSpellConfigs) {
        // A default spell that the service lacks gets no slot, while a selectable slot with no
        // known spell is still added below, empty.
        if (const auto* spell = _spells.Spells().Find(Require(line).spellIndex)) addSlot(Slot::DEFAULT_SLOT, spell);
    }
    const CharacterSpellValue chosen = ChosenSpellsOf(character->Index());
    // The place in the model's selection becomes the slot's index, which SendSelection later sends
    // back.
    for (int i = 0; i < chosen.SelectedIdsLength(); ++i)
        addSlot(i, _spells.Spells().Find(chosen.GetSelectedModelIndex(i)));
}

void SpellDeckService::FullUpdate() {
    for (const SquadSlotClientModel& squadSlot : _squadService.Slots()) FillBySquadSlot(squadSlot);
    Updated.Invoke();
}

// By value, since a listener may cause a rebuild.
void SpellDeckService::CatchUpWithModel(Deck deck) {
    for (const std::shared_ptr<Slot>& slot : deck) {
        // Default slots have no place in the model's selection, so there is nothing to compare
        // them with.
        if (slot->IsDefault()) continue;
        // Read anew for each slot, because a listener to the previous one may have changed the
        // selection.
        const int spellIndex = ChosenSpellsOf(CharacterIndexOf(*slot)).GetSelectedModelIndex(slot->Index());
        const SpellClientModel* spell = _spells.Spells().Find(spellIndex);
        // Unchanged slots stay silent. If the model turns A, B, C into B, C and nothing, all three
        // are updated; if it just clears A, only the first is.
        if (slot->Spell() != spell) SetSpell(slot, spell);
    }
}

// Taking the pointer by value keeps the slot alive through the event, even if a listener rebuilds
// the decks.
void SpellDeckService::SetSpell(std::shared_ptr<Slot> slot, const SpellClientModel* spell) const {
    slot->SetSpell(spell);
    SlotUpdated.Invoke(*slot);
}

bool SpellDeckServiceExt::HaveFreeSlot(const SpellDeckService& service) {
    return !EmptySlotsOf(service).empty();
}

bool SpellDeckServiceExt::HaveFreeSlotAndFreeSpell(const SpellDeckService& service) {
    const Deck slots = EmptySlotsOf(service);
    return !slots.empty() && std::ranges::any_of(service.Spells().Spells(), [&](const SpellClientModel& spell) {
        // Trying the first empty slot is enough: the verdict asks of a slot only whether it is
        // empty, so the others would give the same answer.
        return service.CanApply(*slots.front(), spell);
    });
}

}  // namespace Game
