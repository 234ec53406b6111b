/*
 * Fills the panels that describe the run from the battle's state parts. SquadInfoPanel allocates
 * one card per squad member and passes each its index, from which the card finds its slot, health
 * and experience. The spell list and the loss warning are built independently of it. Nothing here
 * follows later changes, so a panel must be enabled again to show them.
 */
#include "game/legacy_ui/battle/PausePanels.h"

#include <utility>

#include "corvantis/extensions/FloatMathExt.h"
#include "corvantis/services/ServiceLocator.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "game/battle/setup/SettingsStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/stats/StatsContext.h"
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"
#include "game/legacy_ui/resources/ProgressQueries.h"

using namespace Corvantis;
using namespace GameLogic;

namespace GameUI {
namespace {

/// The current and the full health of a member: for a fallen one, 0 of what it had when it fell.
std::pair<float, float> HealthOf(int squadIndex) {
    const SquadData& squad = ServiceLocator<PlayerStatePart>::Require().squadData;
    // The id of a fallen member may be a mob's by now.
    const Entity character = squad.characters[squadIndex];
    if (DestroyStatePartExt::IsDead(character)) return {0.f, squad.playerCharacterDatas[squadIndex].maxHealthAtDeath};
    const LimitedStat health = StatsContext().Read(character, StatType::Health).limitedStat;
    return {health.value, health.maxValue.Value()};
}

// Rounds up, so a member with 0.2 health shows 1 point and does not count as fallen. Negative
// health is raised to 0 first.
int WholePoints(float health) {
    return FloatMathExt::CeilToInt_Positive(std::max(health, 0.f));
}

}  // namespace

void GameCharacterCardInfo::Show(int squadIndex) const {
    // Two indices are in play: squadIndex is the place in this battle's squad, while slotIndex is
    // the key for the card's context and the earned experience.
    const int slotIndex = ServiceLocator<SettingsStatePart>::Require().playerSquad[squadIndex].slotIndex;
    const auto context = CharacterCardInfoContext::FromSlotIndex(slotIndex);
    const auto [current, maximum] = HealthOf(squadIndex);

    characterCard->Show(context, WholePoints(current) < 1);
    characterCircle->Initialize(squadIndex);
    if (healthProgress) healthProgress->SetProgress(WholePoints(current), WholePoints(maximum));
    if (earnedExperienceProgress) {
        // With 100 required and 30 already held, 70 are needed, and the run's earnings are set
        // against those 70.
        const int needed = context.RequiredExperience() - context.CurrentExperience();
        earnedExperienceProgress->SetProgress(ProgressQueries::EarnedExperience(slotIndex), needed, true);
    }
    GetSceneObject().SetActive(true);
}

void SquadInfoPanel::OnEnable() {
    const auto* player = ServiceLocator<PlayerStatePart>::Instance();
    // Without a player part the length is 0, so the loop never reaches Show, which requires that
    // part.
    characterInfoAllocator.SetupLenght(player ? player->squadData.characters.Count() : 0);
    for (int i = 0; i < characterInfoAllocator.Length(); ++i) characterInfoAllocator[i].Show(i);
}

void GameSpellsInfoPanel::OnEnable() {
    // Emptied first, or each enabling would add the same spells again.
    cardInfoAllocator.SetupLenght(0);
    if (const auto* upgrades = ServiceLocator<PlayerUpgradeStatePart>::Instance()) {
        for (const auto& spell : upgrades->GetLearnedSpells()) cardInfoAllocator.Allocate().Show(spell);
    }
}

void LossWarningHelper::OnEnable() {
    // Asked for even if the list's object was switched off last time, so the list can come back
    // once there is enough to show.
    const int loss = losses->LargestCount();
    text->SetKey(loss > 0 ? lossKey : noLossKey);
    losses->GetSceneObject().SetActive(loss >= GameCollectedResourcesPanelHelper::MIN_SHOWN_COUNT);
}

}  // namespace GameUI
