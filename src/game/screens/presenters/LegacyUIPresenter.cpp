#include "game/screens/presenters/LegacyUIPresenter.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/legacy_ui/battle/GameScreen.h"
#include "game/messages/Messages.h"

using namespace Corvantis;
using namespace GameUI;

namespace Game {

void LegacyUIPresenter::OnInitialize() {
    Subscribe<LegacyGameScreenMessage>([](const LegacyGameScreenMessage& message) {
        if (GameScreen* screen = ServiceLocator<GameScreen>::Instance())
            message.showOrHide ? screen->Show() : screen->Hide();
    });
}

}  // namespace Game
