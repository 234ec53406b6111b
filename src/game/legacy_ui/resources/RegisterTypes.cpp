/*
 * Registers the components of the resource, reward, cost and statistic panels for reflection,
 * together with the groups of types that they draw on.
 */
#include "game/legacy_ui/resources/RegisterTypes.h"

#include "game/battle/stat_info/RegisterTypes.h"
#include "game/battle/stat_info/StatShowInfoConfig.h"
#include "game/config/meta/RegisterTypes.h"
#include "game/legacy_ui/base/helpers/RegisterTypes.h"
#include "game/legacy_ui/resources/GameStatisticHelper.h"
#include "game/legacy_ui/resources/LevelPanels.h"
#include "game/legacy_ui/resources/ResourceCost.h"
#include "game/legacy_ui/resources/StatsInfoPanel.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterResourcePanelTypes() {
    // The UI helpers, stat infos and meta configs are registered from here, so a caller needs no
    // separate calls for them before it uses these panels.
    Generic::RegisterUIHelperTypes();
    GameLogic::RegisterStatInfoTypes();
    GameMeta::RegisterMetaConfigTypes();
    TypeModule("Game")
        .Add<CountIconHelper, ResourcePanelHelper, GameCollectedResourcesPanelHelper, VictoryRewardPanelHelper,
             CurrentLevelResourcePanelHelper, ResourceCostHelper, ResourceCostPanelHelper, ResourceCostButtonHelper,
             GameStatisticHelper, StatInfoHelper, StatsInfoPanel>("GameUI");
}

}  // namespace GameUI
