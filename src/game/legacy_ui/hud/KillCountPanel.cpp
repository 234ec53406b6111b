/*
 * Shows the current kill count when enabled, or 0 if there are no statistics yet, and from then on
 * follows the event that reports changes.
 */
#include "game/legacy_ui/hud/KillCountPanel.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/battle/squad/GameStatisticsStatePart.h"

using GameLogic::GameStatisticsStatePart;

namespace GameUI {

void KillCountPanel::OnEnable() {
    const auto* statistics = Corvantis::ServiceLocator<GameStatisticsStatePart>::Instance();
    OnKillCountChanged(statistics ? statistics->EnemiesDefeatedCount() : 0);
    _kills = GameStatisticsStatePart::OnKillCountChanged().Subscribe(this, &KillCountPanel::OnKillCountChanged);
}

}  // namespace GameUI
