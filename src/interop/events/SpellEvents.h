/*
 * Carries the data for three changes to a player's spells: a deck move, a level reward and a level
 * purchase. The events hold indexes into the model's lists, not the values found there, so the
 * answer from Try can differ once the model has changed. Try is the public check, while
 * ApplyExecute is private and is reached through the base class.
 */
#pragma once

#include "interop/events/ChangeEvent.h"

namespace Ostrevan {

/// Moves a spell into a deck slot, or empties the slot and closes the gap. Mind the constructor's order.
class SetSpellSelectionEvent final : public ChangeEvent<SetSpellSelectionEvent> {
public:
    SetSpellSelectionEvent() = default;
    // All three parameters are int, so a mixed-up call still compiles: (2, 7, 1) means slot 2,
    // spell 7, character 1.
    SetSpellSelectionEvent(int selectedSlotIndex, int newSpellModelIndex, int characterModelIndex)
        : ChangeEvent(EventPriority::Passive),
          characterModelIndex(characterModelIndex),
          selectedSlotIndex(selectedSlotIndex),
          newSpellModelIndex(newSpellModelIndex) {}

    int characterModelIndex = 0;
    int selectedSlotIndex = 0;
    // Negative to empty the slot; the default of 0 names a real spell.
    int newSpellModelIndex = 0;

    [[nodiscard]] bool Try(const GameModel& model) const override;

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(SetSpellSelectionEvent, (IGameModelChangeEvent), characterModelIndex, selectedSlotIndex, newSpellModelIndex)
};

/// Grants `Count` levels.
class UpgradeSpellEvent final : public CountedRewardEvent<UpgradeSpellEvent, PriorityRule::Fixed> {
public:
    UpgradeSpellEvent() = default;
    // The count goes to the base and is read back through Count().
    UpgradeSpellEvent(int spellIndex, int count)
        : CountedRewardEvent(count, EventPriority::Passive), spellIndex(spellIndex) {}

    int spellIndex = 0;

    [[nodiscard]] bool Try(const GameModel& model) const override;
    void CheckReward(RulesCheck& check) const override;
    [[nodiscard]] bool GivesTheSame(const UpgradeSpellEvent& other) const {
        return spellIndex == other.spellIndex && Count() == other.Count();
    }

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(UpgradeSpellEvent, (IGameModelRewardEvent), spellIndex)
};

/// Buys the next level.
class PurchaseSpellLevelEvent final : public ChangeEvent<PurchaseSpellLevelEvent> {
public:
    PurchaseSpellLevelEvent() = default;
    explicit PurchaseSpellLevelEvent(int spellIndex) : ChangeEvent(EventPriority::Passive), spellIndex(spellIndex) {}

    int spellIndex = 0;

    [[nodiscard]] bool Try(const GameModel& model) const override;

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(PurchaseSpellLevelEvent, (IGameModelChangeEvent), spellIndex)
};

}  // namespace Ostrevan
