/*
 * Waits for a battle to start, then listens to that battle's upgrade choices and redraws every
 * slot at the start and after each choice. Disabling drops both subscriptions.
 */
#include "game/legacy_ui/hud/SpellSlotsPanel.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"
#include "game/legacy_ui/hud/BattleQueries.h"

using Corvantis::ServiceLocator;
using GameLogic::PlayerUpgradeStatePart;

namespace GameUI {

// With 2 learned and 3 unlearned spells there are 5 slots: 0 and 1 are on, 2 is highlighted, 3 and
// 4 are neither. With nothing left to learn, no slot is highlighted.
void SpellSlotsPanel::SetupSlotIcons() {
    const auto& upgrades = ServiceLocator<PlayerUpgradeStatePart>::Require();
    const int learned = upgrades.GetLearnedSpells().Count();
    slotIconAllocator.SetupLenght(learned + upgrades.GetUnLearnedSpells().Count());
    for (int i = 0; i < slotIconAllocator.Length(); ++i) {
        Generic::OnOffHighlightHelper& slot = slotIconAllocator[i];
        slot.Highlight(i == learned);
        slot.On(i < learned);
        slot.ForceShow();
    }
}

void SpellSlotsPanel::OnEnable() {
    _starts = BattleQueries::SubscribeStart({this, &SpellSlotsPanel::FollowBattle});
}

void SpellSlotsPanel::OnDisable() {
    _starts.Dispose();
    _upgrades.Dispose();
}

void SpellSlotsPanel::FollowBattle() {
    _upgrades = ServiceLocator<PlayerUpgradeStatePart>::Require().OnUpgradeSelectedEvent.Subscribe(
        this, &SpellSlotsPanel::SetupSlotIcons);
    // The event tells only of later choices, so the first drawing is made here.
    SetupSlotIcons();
}

}  // namespace GameUI
