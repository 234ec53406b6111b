/*
 * Turns two messages into calls on the UI: one shows or hides the battle's GameScreen, the other
 * opens the settings window.
 */
#include "game/screens/presenters/LegacyUIPresenter.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/legacy_ui/battle/GameScreen.h"
#include "game/messages/Messages.h"
#include "game/screens/settings/SettingsWindow.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"

using namespace Corvantis;
using namespace GameUI;

namespace Game {

void LegacyUIPresenter::OnInitialize() {
    Subscribe<LegacyGameScreenMessage>([](const LegacyGameScreenMessage& message) {
        // There may be no battle screen when the message comes; it then has no effect.
        if (GameScreen* screen = ServiceLocator<GameScreen>::Instance())
            message.showOrHide ? screen->Show() : screen->Hide();
    });
    Subscribe<LegacyOpenSettingsMessage>([](const LegacyOpenSettingsMessage&) {
        ServiceLocator<Infrastructure::UIWindowDispatcher>::Require().Show<SettingsWindow>();
    });
}

}  // namespace Game
