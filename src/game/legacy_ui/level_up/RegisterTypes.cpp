/*
 * Registers the level-up screens, their cards and the shield for reflection, after the types of
 * the resource panel.
 */
#include "game/legacy_ui/level_up/RegisterTypes.h"

#include "game/legacy_ui/level_up/LevelUpScreen.h"
#include "game/legacy_ui/level_up/OpeningShield.h"
#include "game/legacy_ui/level_up/SpellPropertyLevelUpScreen.h"
#include "game/legacy_ui/resources/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterLevelUpTypes() {
    RegisterResourcePanelTypes();
    // `UpgradeCard` is abstract and not in this list; the classes derived from it are.
    TypeModule("Game")
        .Add<GameSpellCardInfo, GameUpgradeInfo, GameSpellPropertyCardInfo, LevelUpScreen, OpeningShield,
             SpellPropertyLevelUpScreen, ShopSpellPropertySelectScreen>("GameUI");
}

}  // namespace GameUI
