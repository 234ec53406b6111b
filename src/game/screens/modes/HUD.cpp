/*
 * Connects the battle screen to the battle: joystick movement goes to the input system, and
 * messages announce when the screen begins to open and when it has finished closing.
 */
#include "game/screens/modes/HUD.h"

#include "corvantis/messaging/Messenger.h"
#include "corvantis/services/ServiceLocator.h"
#include "game/battle/squad/PlayerInputSystem.h"
#include "game/messages/Messages.h"

using namespace Corvantis;

namespace GameUI {
namespace {

void OnJoystickUpdated(Vec2 axes) {
    // Without an input system the movement is dropped, since the joystick can outlast or precede
    // it.
    if (auto* input = ServiceLocator<GameLogic::PlayerInputSystem>::Instance()) input->SetMovementInput(axes);
}

}  // namespace

void HUD::OnLayoutInstalled() {
    if (!Layout().joystick) return;
    KeepWithLayout(
        CreateWidget<Infrastructure::JoystickWidget>(Layout().joystick)->Updated.Subscribe(&OnJoystickUpdated));
}

void HUD::OnBeganOpening() {
    Messenger::Send(Game::LegacyGameScreenMessage{.showOrHide = true});
}

void HUD::OnEndedClosing() {
    Messenger::Send(Game::LegacyGameScreenMessage{.showOrHide = false});
}

}  // namespace GameUI
