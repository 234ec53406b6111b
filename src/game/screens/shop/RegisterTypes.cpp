/*
 * Makes the shop's types known to reflection, after the calls that register the level-up, menu
 * widget, common screen and window types.
 */
#include "game/screens/shop/RegisterTypes.h"

#include "game/config/upgrades/UpgradeGenerationConfig.h"
#include "game/config/upgrades/UpgradeSettingsConfig.h"
#include "game/legacy_ui/level_up/RegisterTypes.h"
#include "game/legacy_ui/level_up/SpellPropertyLevelUpScreen.h"
#include "game/screens/common/RegisterTypes.h"
#include "game/screens/shop/ShopBetweenStepsWindow.h"
#include "game/screens/widgets/RegisterTypes.h"
#include "infrastructure/ui/windows/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace GameUI {

void RegisterShopTypes() {
    RegisterLevelUpTypes();
    RegisterMenuWidgetTypes();
    RegisterScreenCommonTypes();
    Infrastructure::RegisterUIWindowsTypes();
    // The asset is the one entry that is not a layout: it wraps the settings that the shop window
    // reads through the content manager.
    TypeModule("Game").Add<BuySpellUpgradeWidgetLayout, ShopBetweenStepsAsset, ShopBetweenStepsLayout>("GameUI");
}

}  // namespace GameUI
