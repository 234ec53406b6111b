#pragma once

#include "game/client/CharacterService.h"

namespace Game {

/// One position of the squad.
class SquadSlotClientModel {
public:
    explicit SquadSlotClientModel(int index) : _index(index) {}
    SquadSlotClientModel(const SquadSlotClientModel&) = delete;

    [[nodiscard]] int Index() const { return _index; }
    [[nodiscard]] const CharacterClientModel* Character() const { return _character; }
    [[nodiscard]] bool IsEmpty() const { return !_character; }

private:
    friend class SquadService;

    int _index;
    const CharacterClientModel* _character = nullptr;
};

/// Who stands where in the squad. It is made and used like the `CharacterService`; `SquadServiceExt.h` takes indexes.
class SquadService {
public:
    using Slot = SquadSlotClientModel;

    enum class ApplyErrorCode { None, NotPurchased, Unavailable };
    enum class RemoveErrorCode { None, EmptySlot, MinimumAmountNotEmptySlots };
    enum class SwapErrorCode { None, EmptySlot, SameSlot };
    enum class ReplaceErrorCode { None, NotPurchased, SameCharacter, CannotRemoveUsedCharacter, Unavailable };
    REFLECT_NESTED_ENUM(ApplyErrorCode, None, NotPurchased, Unavailable)
    REFLECT_NESTED_ENUM(RemoveErrorCode, None, EmptySlot, MinimumAmountNotEmptySlots)
    REFLECT_NESTED_ENUM(SwapErrorCode, None, EmptySlot, SameSlot)
    REFLECT_NESTED_ENUM(ReplaceErrorCode, None, NotPurchased, SameCharacter, CannotRemoveUsedCharacter, Unavailable)

    /// For each slot that a command has touched, and for all when a model is installed.
    Event<const Slot&> SlotUpdated;

    SquadService();
    SquadService(const SquadService&) = delete;

    void Dispose() { _setup.Dispose(); }

    [[nodiscard]] const ClientModelList<Slot>& Slots() const { return _slots; }
    [[nodiscard]] int Length() const { return _slots.Length(); }
    [[nodiscard]] const Slot& operator[](int index) const { return _slots[index]; }
    [[nodiscard]] CharacterService& Characters() const { return _characters; }

    /// The slot that the character stands in, or null.
    [[nodiscard]] const Slot* IsUsed(const CharacterClientModel& character) const;

    /// Passes for one who is in the squad already, although the model then refuses: move those with `Replace`.
    bool CanApply(const Slot& slot, const CharacterClientModel& character, ApplyErrorCode* errorCode = nullptr) const;
    bool Apply(const Slot& slot, const CharacterClientModel& character);

    /// The last member cannot leave.
    bool CanRemove(const Slot& slot, RemoveErrorCode* errorCode = nullptr) const;
    bool Remove(const Slot& slot);

    /// `to` may be empty.
    bool CanSwap(const Slot& from, const Slot& to, SwapErrorCode* errorCode = nullptr) const;
    bool Swap(const Slot& from, const Slot& to);

    /// Takes the character out of any other slot first.
    bool CanReplace(const Slot& slot, const CharacterClientModel& character,
                    ReplaceErrorCode* errorCode = nullptr) const;
    bool Replace(const Slot& slot, const CharacterClientModel& character);

private:
    [[nodiscard]] ReplaceErrorCode ReplaceErrorOf(const Slot& slot, const CharacterClientModel& character) const;
    bool Select(const Slot& slot, int characterIndex);
    void Refresh(const Slot& slot);
    void OnSetupEvent();

    CharacterService& _characters;
    ClientModelList<Slot> _slots;
    Subscription _setup;
};

}  // namespace Game
