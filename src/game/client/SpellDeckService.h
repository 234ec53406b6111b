#pragma once

#include <memory>
#include <span>
#include <vector>

#include "game/client/SpellDeckSlotClientModel.h"
#include "game/client/SpellService.h"

namespace Game {

/// Which spells each squad member takes into battle: its own, which are fixed, and then those that the player chooses.
/// It is made and used like the `CharacterService`.
class SpellDeckService {
public:
    using Slot = SpellDeckSlotClientModel;
    using Deck = std::vector<std::shared_ptr<Slot>>;

    enum class ApplyErrorCode { None, BusySlot, NotPurchasedSpell, UsedSpell, Unvailable };
    enum class RemoveErrorCode { None, SlotByDefaultSpell };
    enum class ReplaceErrorCode {
        None,
        SameSlot,
        SlotByDefaultSpell,
        NotPurchasedSpell,
        UsedSlotByDefaultSpell,
        Unavailable
    };
    REFLECT_NESTED_ENUM(ApplyErrorCode, None, BusySlot, NotPurchasedSpell, UsedSpell, Unvailable)
    REFLECT_NESTED_ENUM(RemoveErrorCode, None, SlotByDefaultSpell)
    REFLECT_NESTED_ENUM(ReplaceErrorCode, None, SameSlot, SlotByDefaultSpell, NotPurchasedSpell, UsedSlotByDefaultSpell,
                        Unavailable)

    /// For each slot that is given a spell or emptied, also in the middle of a rebuild.
    Event<Slot&> SlotUpdated;
    /// All decks have been rebuilt, with new slots: after any change of the squad, and when a model is installed.
    Event<> Updated;

    SpellDeckService();
    SpellDeckService(const SpellDeckService&) = delete;

    void Dispose() { _subscriptions.Clear(); }

    /// By squad position. One without a character has an empty deck.
    [[nodiscard]] std::span<const Deck> SquadSlotToDeckSlots() const { return _squadSlotToDeckSlots; }
    /// `index` counts the character's own spells first.
    [[nodiscard]] std::shared_ptr<Slot> GetSlotBySquadSlot(const SquadSlotClientModel& squadSlot, int index) const;
    [[nodiscard]] SpellService& Spells() const { return _spells; }

    [[nodiscard]] int CalculateAllDeckSlots(bool useDefault) const;
    [[nodiscard]] int CalculateUsedDeckSlots(bool useDefault) const;
    /// The slot that holds the spell, or null.
    [[nodiscard]] std::shared_ptr<Slot> IsUsed(const SpellClientModel& spell) const;

    /// For an empty slot and a spell that the squad does not use.
    bool CanApply(const Slot& slot, const SpellClientModel& spell, ApplyErrorCode* errorCode = nullptr) const;
    bool Apply(Slot& slot, const SpellClientModel& spell);

    /// The spells behind it move up.
    bool CanRemove(const Slot& slot, RemoveErrorCode* errorCode = nullptr) const;
    bool Remove(Slot& slot);

    /// Takes the spell out of any other slot.
    bool CanReplace(const Slot& slot, const SpellClientModel& spell, ReplaceErrorCode* errorCode = nullptr) const;
    bool Replace(Slot& slot, const SpellClientModel& spell);

private:
    [[nodiscard]] ApplyErrorCode ApplyErrorOf(const Slot& slot, const SpellClientModel& spell) const;
    [[nodiscard]] ReplaceErrorCode ReplaceErrorOf(const Slot& slot, const SpellClientModel& spell) const;

    void FillBySquadSlot(const SquadSlotClientModel& squadSlot);
    void FullUpdate();
    void CatchUpWithModel(Deck deck);
    void SetSpell(std::shared_ptr<Slot> slot, const SpellClientModel* spell) const;

    SquadService& _squadService;
    SpellService& _spells;
    std::vector<Deck> _squadSlotToDeckSlots;
    Subscriptions _subscriptions;
};

namespace SpellDeckServiceExt {

[[nodiscard]] bool HaveFreeSlot(const SpellDeckService& service);
[[nodiscard]] bool HaveFreeSlotAndFreeSpell(const SpellDeckService& service);

}  // namespace SpellDeckServiceExt
}  // namespace Game
