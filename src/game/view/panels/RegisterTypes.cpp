/*
 * Registers the highlight types that the panels' progress bars come with, and then adds the six
 * panel types to the module "Game" under the name "GameLogic.View".
 */
#include "game/view/panels/RegisterTypes.h"

#include "game/legacy_ui/base/highlights/RegisterTypes.h"
#include "game/view/panels/ActiveSpellBarPanel.h"
#include "game/view/panels/HealthBars.h"
#include "game/view/panels/SquadPanels.h"
#include "runtime/reflection/TypeOf.h"

namespace GameLogic {

void RegisterBattlePanelTypes() {
    Generic::RegisterHighlightTypes();
    TypeModule("Game")
        .Add<ActiveSpellBarPanel, HealthBarPanel, GlobalHealthBarList, SquadBarPanel, PlayerExperienceBarPanel,
             PlayerLevelTextPanel>("GameLogic.View");
}

}  // namespace GameLogic
