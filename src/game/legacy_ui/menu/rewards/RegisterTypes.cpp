/*
 * Registers the reward calendar's block, line, page and screen types for reflection, after the
 * resource panel types.
 */
#include "game/legacy_ui/menu/rewards/RegisterTypes.h"

#include "game/legacy_ui/menu/rewards/RewardScreen.h"
#include "game/legacy_ui/resources/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterRewardCalendarTypes() {
    RegisterResourcePanelTypes();
    TypeModule("Game").Add<RewardBlockHelper, RewardBlockLineHelper, RewardPanelHelper, RewardScreen>("GameUI");
}

}  // namespace GameUI
