/*
 * Declares the events that change the squad, raise or buy character levels and note experience
 * during a run. Each one is a small record of indexes and amounts that finds its target only when
 * it meets a model: `Try` answers without changing the model, and the private `ApplyExecute` makes
 * the change. The fields listed in `REFLECT` are the event's own data, and the default
 * constructors leave them at zero or false.
 */
#pragma once

#include "interop/events/ChangeEvent.h"

namespace Ostrevan {

/// Puts a character into a squad slot, or empties the slot; `sweep` then closes the gap.
class SetCharacterSelectionEvent final : public ChangeEvent<SetCharacterSelectionEvent> {
public:
    SetCharacterSelectionEvent() = default;
    SetCharacterSelectionEvent(int selectedIndex, int newCharacterIndex, bool sweep)
        : ChangeEvent(EventPriority::Passive),
          selectedIndex(selectedIndex),
          newCharacterIndex(newCharacterIndex),
          sweep(sweep) {}

    int selectedIndex = 0;
    // A negative index empties the slot, which is refused if it is empty already. Otherwise it
    // must be a character of at least level 1 who holds no slot yet.
    int newCharacterIndex = 0;
    // Counts only when `newCharacterIndex` is negative; putting a character into a slot doesn't
    // move the others.
    bool sweep = false;

    [[nodiscard]] bool Try(const GameModel& model) const override;

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(SetCharacterSelectionEvent, (IGameModelChangeEvent), selectedIndex, newCharacterIndex, sweep)
};

/// Exchanges two squad slots.
class SwapCharacterSelectionOrderEvent final : public ChangeEvent<SwapCharacterSelectionOrderEvent> {
public:
    SwapCharacterSelectionOrderEvent() = default;
    SwapCharacterSelectionOrderEvent(int selectedIndex, int otherSelectedIndex)
        : ChangeEvent(EventPriority::Passive), selectedIndex(selectedIndex), otherSelectedIndex(otherSelectedIndex) {}

    int selectedIndex = 0;
    // Must differ from `selectedIndex`. Either slot may be empty, since only the indexes are
    // tested.
    int otherSelectedIndex = 0;

    [[nodiscard]] bool Try(const GameModel& model) const override;

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(SwapCharacterSelectionOrderEvent, (IGameModelChangeEvent), selectedIndex, otherSelectedIndex)
};

/// Grants `Count` levels, with the spells that they unlock.
class UpgradeCharacterEvent final : public CountedRewardEvent<UpgradeCharacterEvent, PriorityRule::Fixed> {
public:
    UpgradeCharacterEvent() = default;
    UpgradeCharacterEvent(int characterIndex, int count)
        : CountedRewardEvent(count, EventPriority::Passive), characterIndex(characterIndex) {}

    int characterIndex = 0;

    [[nodiscard]] bool Try(const GameModel& model) const override;
    void CheckReward(RulesCheck& check) const override;
    // Both the character and the number of levels must match; the priority is left out.
    [[nodiscard]] bool GivesTheSame(const UpgradeCharacterEvent& other) const {
        return characterIndex == other.characterIndex && Count() == other.Count();
    }

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(UpgradeCharacterEvent, (IGameModelRewardEvent), characterIndex)
};

/// Buys the next level with experience and resources.
class PurchaseCharacterLevelEvent final : public ChangeEvent<PurchaseCharacterLevelEvent> {
public:
    PurchaseCharacterLevelEvent() = default;
    explicit PurchaseCharacterLevelEvent(int characterIndex)
        : ChangeEvent(EventPriority::Passive), characterIndex(characterIndex) {}

    // There is no count beside it: three levels take three of these events.
    int characterIndex = 0;

    [[nodiscard]] bool Try(const GameModel& model) const override;

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(PurchaseCharacterLevelEvent, (IGameModelChangeEvent), characterIndex)
};

/// Notes experience for a squad slot; the character gets it when the level ends.
class AddCharacterRewardExperienceEvent final : public ChangeEvent<AddCharacterRewardExperienceEvent> {
public:
    AddCharacterRewardExperienceEvent() = default;
    AddCharacterRewardExperienceEvent(int slotIndex, int experience)
        : ChangeEvent(EventPriority::Passive), slotIndex(slotIndex), experience(experience) {}

    // A position in the squad and not a character's index; the run keeps its totals by position.
    int slotIndex = 0;
    int experience = 0;

    [[nodiscard]] bool Try(const GameModel& model) const override;

private:
    void ApplyExecute(GameModel& model) const override;

    REFLECT(AddCharacterRewardExperienceEvent, (IGameModelChangeEvent), slotIndex, experience)
};

}  // namespace Ostrevan
