/*
 * Tests and applies changes to the squad, to character levels and to the experience that a run
 * notes per slot. In each event `Try` reads a const model and `ApplyExecute` writes to it,
 * counting on a state that `Try` accepts. Most of the rules sit in helpers for selection, upgrades
 * and purchases, so the code here mainly picks which parts of the model and of the current config
 * they get.
 */
#include "interop/events/CharacterEvents.h"

#include "interop/events/SelectionEventsExt.h"
#include "interop/events/UpgradeEventsExt.h"
#include "interop/rules/CharactersModelConfig.h"
#include "interop/rules/RulesCheck.h"
#include "interop/rules/SpellsModelConfig.h"

namespace Ostrevan {

bool SetCharacterSelectionEvent::Try(const GameModel& model) const {
    const CharactersGameModel& characters = model.CharactersGameModel;
    return SelectionEventsExt::TrySetSelection(characters.Slots(), characters.Progress(), selectedIndex,
                                               newCharacterIndex);
}

void SetCharacterSelectionEvent::ApplyExecute(GameModel& model) const {
    SelectionData& squad = Require(model.CharactersGameModel.Selection);
    // Must be read before the slot is overwritten: afterwards the slot holds the newcomer or, once
    // swept, its neighbour's character, and the wrong index would go to `AddCharacterSpells`.
    const int leaving = squad.GetSelectedIndex(selectedIndex);
    SelectionEventsExt::ExecuteSetSelection(squad.SelectedIndexes, selectedIndex, newCharacterIndex, sweep);

    const SpellsModelConfig& spells = SpellsModelConfig::Current();
    spells.RemoveCharacterSpells(model, newCharacterIndex);
    spells.AddCharacterSpells(model, leaving);
}

bool SwapCharacterSelectionOrderEvent::Try(const GameModel& model) const {
    return SelectionEventsExt::TrySwapSelectionOrder(model.CharactersGameModel.Slots(), selectedIndex,
                                                     otherSelectedIndex);
}

void SwapCharacterSelectionOrderEvent::ApplyExecute(GameModel& model) const {
    SelectionData& squad = Require(model.CharactersGameModel.Selection);
    SelectionEventsExt::ExecuteSwapSelectionOrder(squad.SelectedIndexes, selectedIndex, otherSelectedIndex);
}

bool UpgradeCharacterEvent::Try(const GameModel& model) const {
    const auto& config = CharactersModelConfig::Current().progressLine;
    return UpgradeEventsExt::TryUpgradeLevel(model.CharactersGameModel.Progress(), config, characterIndex, Count());
}

// Gets no model, so it can judge only the event itself and not the level that a player has
// reached.
void UpgradeCharacterEvent::CheckReward(RulesCheck& check) const {
    check.ExpectCharacter(characterIndex, "characterIndex");
    check.ExpectCharacterLevels(characterIndex, Count(), "Count");
}

void UpgradeCharacterEvent::ApplyExecute(GameModel& model) const {
    UpgradeEventsExt::ExecuteUpgradeCharacterLevel(model, characterIndex, Count());
}

bool PurchaseCharacterLevelEvent::Try(const GameModel& model) const {
    const auto& config = CharactersModelConfig::Current().progressLine;
    return PurchaseExt::TryPurchaseLevel(model, model.CharactersGameModel.Progress(), config, characterIndex);
}

void PurchaseCharacterLevelEvent::ApplyExecute(GameModel& model) const {
    PurchaseExt::ExecutePurchaseCharacterLevel(model, characterIndex);
}

bool AddCharacterRewardExperienceEvent::Try(const GameModel& model) const {
    const auto& run = model.LocationLevelsGameModel.ActiveLevel;
    // Ties the index to the running level's own array and not to the squad; with no run there is
    // nothing to add to.
    return run && IsIndexOf(slotIndex, run->CharactersRewardExperience);
}

void AddCharacterRewardExperienceEvent::ApplyExecute(GameModel& model) const {
    // A reference into the run, so the sum below lands in the model: 30 and then 20 for one slot
    // leave it 50 higher.
    int& earned = At(Require(model.LocationLevelsGameModel.ActiveLevel).CharactersRewardExperience, slotIndex);
    earned = WrappingAdd(earned, experience);
}

}  // namespace Ostrevan
