#include "game/legacy_ui/battle/GameScreen.h"

#include "game/battle/driver/GameRuntime.h"
#include "game/legacy_ui/battle/PauseScreen.h"
#include "generic/events/EngineEventHandler.h"

using Corvantis::ServiceLocator;

namespace GameUI {

void GameScreen::OnInitialize() {
    _subscriptions += pause->OnClickEvent.Subscribe([] { ServiceLocator<PauseScreen>::Require().Show(); });
    _subscriptions += Generic::EngineEventHandler::ApplicationUnfocusEvent().Subscribe(this, &GameScreen::OnFocusLost);
}

void GameScreen::OnFocusLost() {
    // Only the battle that this screen lies over, where a spell's showcase in the menu is one too; and one that waits
    // for a choice, or has ended, already stands still, with what it shows on top.
    const auto* runtime = ServiceLocator<GameLogic::GameRuntime>::Instance();
    if (!GetSceneObject().ActiveSelf() || !runtime || !runtime->IsUnderWay()) return;
    if (PauseScreen* screen = ServiceLocator<PauseScreen>::Instance()) screen->Show();
}

}  // namespace GameUI
