/*
 * Finds the slot and the character for the given indexes and hands them to SquadService, whose
 * checks, exceptions and events apply unchanged. No state is kept here, and callers must keep the
 * indexes in range. Two further helpers tell whether the squad has room.
 */
#pragma once

#include <algorithm>

#include "game/client/SquadService.h"

/// The squad's actions for callers that hold indexes: a slot may be given as itself or by its position, and a character
/// by its index.
namespace Game::SquadServiceExt {

// Both constructors and the conversion to int are implicit, so a call may pass 2 or a slot, and
// the service's operator[] accepts either. Only the position is kept: the slot used is the one at
// that index in the service passed along.
class SlotRef {
public:
    SlotRef(int index) : _index(index) {}
    SlotRef(const SquadSlotClientModel& slot) : _index(slot.Index()) {}

    operator int() const { return _index; }

private:
    int _index;
};

inline bool CanApply(const SquadService& service, SlotRef slot, int characterIndex,
                     SquadService::ApplyErrorCode* errorCode = nullptr) {
    return service.CanApply(service[slot], service.Characters()[characterIndex], errorCode);
}

inline bool Apply(SquadService& service, SlotRef slot, int characterIndex) {
    return service.Apply(service[slot], service.Characters()[characterIndex]);
}

inline bool CanRemove(const SquadService& service, int index, SquadService::RemoveErrorCode* errorCode = nullptr) {
    return service.CanRemove(service[index], errorCode);
}

inline bool Remove(SquadService& service, int index) {
    return service.Remove(service[index]);
}

inline bool CanSwap(const SquadService& service, int from, int to, SquadService::SwapErrorCode* errorCode = nullptr) {
    return service.CanSwap(service[from], service[to], errorCode);
}

inline bool Swap(SquadService& service, int from, int to) {
    return service.Swap(service[from], service[to]);
}

inline bool CanReplace(const SquadService& service, SlotRef slot, int characterIndex,
                       SquadService::ReplaceErrorCode* errorCode = nullptr) {
    return service.CanReplace(service[slot], service.Characters()[characterIndex], errorCode);
}

inline bool Replace(SquadService& service, SlotRef slot, int characterIndex) {
    return service.Replace(service[slot], service.Characters()[characterIndex]);
}

[[nodiscard]] inline bool HaveFreeSlot(const SquadService& service) {
    return std::ranges::any_of(service.Slots(), &SquadSlotClientModel::IsEmpty);
}

/// Whether an empty slot could be filled with somebody who is not in the squad yet.
[[nodiscard]] inline bool HaveFreeSlotAndFreeCharacter(const SquadService& service) {
    // One empty slot is enough, as CanApply judges the character alone.
    const auto slot = std::ranges::find_if(service.Slots(), &SquadSlotClientModel::IsEmpty);
    return slot != service.Slots().end() &&
           std::ranges::any_of(service.Characters().Characters(), [&](const CharacterClientModel& character) {
               // CanApply also passes for squad members, hence the second test. With one slot
               // empty and two members, a third purchased and available character gives true; if
               // those two are the only ones purchased, the answer is false.
               return service.CanApply(*slot, character) && !service.IsUsed(character);
           });
}

}  // namespace Game::SquadServiceExt
