/*
 * Turns squad commands into events for the game model and mirrors the model's selection in the
 * slots. A command first passes its check, which throws on a refusal, and then sends its event.
 * Only after the event is accepted does Refresh read the touched slots back from the model and
 * raise SlotUpdated.
 */
#include "game/client/SquadService.h"

#include <algorithm>

#include "game/client/Verdict.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/CharacterEvents.h"
#include "interop/rules/CharactersModelConfig.h"

using namespace GameMeta;
using namespace Ostrevan;

namespace Game {
namespace {

const CharactersGameModel& SharedCharactersModel() {
    return GameModelHandler::RequireGameModel().CharactersGameModel;
}

SquadService::ApplyErrorCode ApplyErrorOf(const CharacterClientModel& character) {
    using enum SquadService::ApplyErrorCode;
    if (character.Unavailable()) return Unavailable;
    return character.IsPurchased() ? None : NotPurchased;
}

SquadService::RemoveErrorCode RemoveErrorOf(const SquadSlotClientModel& slot) {
    using enum SquadService::RemoveErrorCode;
    // An empty slot is answered before the model is asked. With two busy slots in the model either
    // may be emptied; with one, the answer is MinimumAmountNotEmptySlots.
    if (slot.IsEmpty()) return EmptySlot;
    return SharedCharactersModel().BusySlotsCount() > 1 ? None : MinimumAmountNotEmptySlots;
}

SquadService::SwapErrorCode SwapErrorOf(const SquadSlotClientModel& from, const SquadSlotClientModel& to) {
    using enum SquadService::SwapErrorCode;
    if (from.IsEmpty()) return EmptySlot;
    // Slots cannot be copied, so the address tells whether both are the same position.
    return &from == &to ? SameSlot : None;
}

}  // namespace

SquadService::SquadService() : _characters(Corvantis::ServiceLocator<CharacterService>::Get()) {
    // The default squad fixes the number of slots and fills them until the model's selection is
    // read.
    const std::vector<int>& defaultSquad = CharactersModelConfig::Current().selectionConfig.selectionIndexes;
    _slots = ClientModelList<Slot>(CountOf(defaultSquad));
    for (int i = 0; i < Length(); ++i) _slots[i]._character = _characters.Characters().Find(defaultSquad[i]);
    // Comes after the slots are made, because OnSetupEvent walks them.
    _setup = GameModelHandler::SubscribeSetupEvent({this, &SquadService::OnSetupEvent});
}

const SquadSlotClientModel* SquadService::IsUsed(const CharacterClientModel& character) const {
    const auto found = std::ranges::find(_slots, &character, &Slot::Character);
    return found == _slots.end() ? nullptr : &*found;
}

bool SquadService::CanApply(const Slot&, const CharacterClientModel& character, ApplyErrorCode* errorCode) const {
    return Internal::Report(ApplyErrorOf(character), errorCode);
}

bool SquadService::Apply(const Slot& slot, const CharacterClientModel& character) {
    Internal::Demand(ApplyErrorOf(character),
                     "Error on apply character by index [ {0} ] to slot by index [ {1} ] (code: {2})",
                     character.Index(), slot.Index());
    return Select(slot, character.Index());
}

bool SquadService::CanRemove(const Slot& slot, RemoveErrorCode* errorCode) const {
    return Internal::Report(RemoveErrorOf(slot), errorCode);
}

bool SquadService::Remove(const Slot& slot) {
    Internal::Demand(RemoveErrorOf(slot), "Error on remove character from slot by index [ {0} ] (code: {1})",
                     slot.Index());
    return Select(slot, NO_INDEX);
}

bool SquadService::CanSwap(const Slot& from, const Slot& to, SwapErrorCode* errorCode) const {
    return Internal::Report(SwapErrorOf(from, to), errorCode);
}

bool SquadService::Swap(const Slot& from, const Slot& to) {
    Internal::Demand(SwapErrorOf(from, to), "Error on swap slots from [ {0} ] to [ {1} ] (code: {2})", from.Index(),
                     to.Index());
    if (!GameModelHandler::SendEvent(SwapCharacterSelectionOrderEvent(from.Index(), to.Index()))) return false;
    // Listeners are called between the two refreshes. If A stood in slot 0 and B in slot 1, the
    // first call finds B in both, and slot 1 shows A only after the second.
    Refresh(from);
    Refresh(to);
    return true;
}

bool SquadService::CanReplace(const Slot& slot, const CharacterClientModel& character,
                              ReplaceErrorCode* errorCode) const {
    return Internal::Report(ReplaceErrorOf(slot, character), errorCode);
}

bool SquadService::Replace(const Slot& slot, const CharacterClientModel& character) {
    Internal::Demand(ReplaceErrorOf(slot, character),
                     "Error on replace slot by index [ {0} ] with character [ {1} ] (code: {2})", slot.Index(),
                     character.Index());
    // The old slot is emptied first, because the model refuses a character who is in the squad
    // already. Listeners therefore hear of the old slot before this one.
    if (const Slot* used = IsUsed(character)) Remove(*used);
    return Select(slot, character.Index());
}

SquadService::ReplaceErrorCode SquadService::ReplaceErrorOf(const Slot& slot,
                                                            const CharacterClientModel& character) const {
    using enum ReplaceErrorCode;
    if (character.Unavailable()) return Unavailable;
    if (!character.IsPurchased()) return NotPurchased;
    // Must come before the search below, which would otherwise find this very slot and ask whether
    // it can be emptied.
    if (slot.Character() == &character) return SameCharacter;
    const Slot* used = IsUsed(character);
    // A lone member cannot be moved to an empty slot this way, since the squad would be empty in
    // between.
    return used && !CanRemove(*used) ? CannotRemoveUsedCharacter : None;
}

bool SquadService::Select(const Slot& slot, int characterIndex) {
    if (!GameModelHandler::SendEvent(SetCharacterSelectionEvent(slot.Index(), characterIndex, false))) return false;
    Refresh(slot);
    return true;
}

void SquadService::Refresh(const Slot& slot) {
    const std::span<const int> selection = SharedCharactersModel().Slots();
    // A position that the model's selection does not reach counts as empty: with three slots here
    // and two in the model, slot 2 looks up NO_INDEX.
    const int characterIndex = IsIndexOf(slot.Index(), selection) ? selection[slot.Index()] : NO_INDEX;
    // The write goes by index into the service's own list, so the slot passed in must be one of
    // that list for listeners to receive the changed object.
    _slots[slot.Index()]._character = _characters.Characters().Find(characterIndex);
    SlotUpdated.Invoke(slot);
}

void SquadService::OnSetupEvent() {
    // Slots change one by one, so a listener called for slot 0 still sees the previous characters
    // in those after it.
    for (const Slot& slot : _slots) Refresh(slot);
}

}  // namespace Game
