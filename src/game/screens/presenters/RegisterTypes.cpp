/*
 * Makes the presenters known to the reflection system, together with the types of the battle,
 * daily reward, dialog, main menu, mode and shop screens. One call covers them all, as each of
 * those folders brings its own registration function.
 */
#include "game/screens/presenters/RegisterTypes.h"

#include "game/config/levels/LevelAssets.h"
#include "game/legacy_ui/battle/RegisterTypes.h"
#include "game/screens/daily_reward/RegisterTypes.h"
#include "game/screens/dialog/RegisterTypes.h"
#include "game/screens/main_menu/RegisterTypes.h"
#include "game/screens/modes/RegisterTypes.h"
#include "game/screens/presenters/BackKeyPresenter.h"
#include "game/screens/presenters/DailyRewardPresenter.h"
#include "game/screens/presenters/DefaultScreenPresenter.h"
#include "game/screens/presenters/InAppReviewPresenter.h"
#include "game/screens/presenters/LegacyUIPresenter.h"
#include "game/screens/presenters/ShopBetweenStepsPresenter.h"
#include "game/screens/shop/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Game {

void RegisterPresenterTypes() {
    GameUI::RegisterBattleScreenTypes();
    GameUI::RegisterDailyRewardTypes();
    GameUI::RegisterDialogTypes();
    GameUI::RegisterMainMenuTypes();
    GameUI::RegisterModeScreenTypes();
    GameUI::RegisterShopTypes();
    // The first "Game" names the module, the second the namespace of the listed types. The review
    // settings asset stands beside its presenter because it is a reflected type of its own.
    TypeModule("Game")
        .Add<BackKeyPresenter, DailyRewardPresenter, DefaultScreenPresenter, LegacyUIPresenter, InAppReviewPresenter,
             InAppReviewPresenterSettingsAsset, ShopBetweenStepsPresenter>("Game");
}

}  // namespace Game
