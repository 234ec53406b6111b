/*
 * Registers everything the older menu needs: the types of the map, reward calendar, spells and
 * squad parts through their own functions, and then the menu screen itself under "GameUI".
 */
#include "game/legacy_ui/menu/screen/RegisterTypes.h"

#include "game/legacy_ui/menu/map/RegisterTypes.h"
#include "game/legacy_ui/menu/rewards/RegisterTypes.h"
#include "game/legacy_ui/menu/rewards/RewardScreen.h"
#include "game/legacy_ui/menu/screen/MenuScreen.h"
#include "game/legacy_ui/menu/spells/RegisterTypes.h"
#include "game/legacy_ui/menu/squad/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterOldMenuTypes() {
    RegisterMapMenuPartTypes();
    RegisterRewardCalendarTypes();
    RegisterSpellsMenuPartTypes();
    RegisterSquadMenuPartTypes();
    TypeModule("Game").Add<MenuScreen>("GameUI");
}

}  // namespace GameUI
