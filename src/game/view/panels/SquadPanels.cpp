/*
 * Shows the squad's health, level and experience. Health and position are read anew in GameUpdate,
 * whereas level and experience arrive through events, whose handlers are set up on enabling by two
 * helpers that the panels share.
 */
#include "game/view/panels/SquadPanels.h"

#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/view/core/GroundSpace.h"
#include "game/view/panels/Share.h"

using namespace Corvantis;
using namespace Engine;

namespace GameLogic {

namespace {

Subscription ShowExperience(Handle<Generic::ProgressBarHelper> bar) {
    // 30 of 120 shows 0.25; when nothing is needed the bar is empty, which also avoids a division
    // by zero.
    return PlayerExperienceStatePart::SubscribePlayerExperienceSetEvent(
        [bar](float experience, float needed) { bar->SetProgress(needed == 0 ? 0 : experience / needed); });
}

Subscription ShowLevel(Handle<Label> label) {
    // Stands until an event brings a level.
    label->SetText("0");
    return PlayerExperienceStatePart::SubscribePlayerLevelSetEvent(
        [label](int level) { label->SetText(std::to_string(level)); });
}

/// The squad is judged by its health alone: while it has any, a maximum of nothing still shows a full bar.
float SquadHealthShare(const LimitedStat& health) {
    if (!(health.value > 0)) return 0;
    const float maximum = health.maxValue.Value();
    // Health 5 of 20 gives 0.25, and 5 of 0 gives 1, where Share::Of would give 0.
    return maximum > 0 ? std::min(health.value / maximum, 1.f) : 1;
}

}  // namespace

void SquadBarPanel::OnEnable() {
    GameUpdateHelper::OnEnable();
    if (levelText) _progress += ShowLevel(levelText);
    if (experienceBar) _progress += ShowExperience(experienceBar);
}

void SquadBarPanel::OnDisable() {
    // Without this, each enabling would add another pair of handlers to those already there.
    _progress.Clear();
    GameUpdateHelper::OnDisable();
}

void SquadBarPanel::GameUpdate() {
    const SquadData& squad = ServiceLocator<PlayerStatePart>::Require().squadData;
    if (healthBar) healthBar->SetProgress(SquadHealthShare(squad.squadStats.Read(StatType::Health).limitedStat));
    GetTransform().SetLocalPosition(GroundSpace::ToScene(squad.averagePosition));
}

void PlayerExperienceBarPanel::OnEnable() {
    _experience = ShowExperience(progressBar);
}

void PlayerLevelTextPanel::OnEnable() {
    // The label is written to at once, so unlike in SquadBarPanel it must be set.
    _level = ShowLevel(levelText);
}

}  // namespace GameLogic
