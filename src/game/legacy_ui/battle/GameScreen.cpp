#include "game/legacy_ui/battle/GameScreen.h"

#include "game/legacy_ui/battle/PauseScreen.h"

namespace GameUI {

void GameScreen::OnInitialize() {
    _pauseClicks = pause->OnClickEvent.Subscribe([] { Corvantis::ServiceLocator<PauseScreen>::Require().Show(); });
}

}  // namespace GameUI
