/*
 * On a win-step event, hands ShowWindow to LevelUpScreen::AfterChoice, so that the shop waits for
 * the level choices instead of covering them.
 */
#include "game/screens/presenters/ShopBetweenStepsPresenter.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/legacy_ui/level_up/LevelUpScreen.h"
#include "game/screens/shop/ShopBetweenStepsWindow.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"

namespace Game {
namespace {

void ShowWindow() {
    Corvantis::ServiceLocator<Infrastructure::UIWindowDispatcher>::Require().Show<GameUI::ShopBetweenStepsWindow>();
}

}  // namespace

void ShopBetweenStepsPresenter::OnInitialize() {
    // The event is reached through a static function and is not owned by this presenter, so the
    // subscription is handed to Keep.
    Keep(GameLogic::GameCompletionStatePart::WinStepEvent().Subscribe(
        [] { GameUI::LevelUpScreen::AfterChoice(&ShowWindow); }));
}

}  // namespace Game
