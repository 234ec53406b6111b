/*
 * Passes the player's gestures on to the battle's input system. The joystick sends its vector,
 * while the taps and the button share one request function; both paths look the system up on each
 * call and do nothing if there is none.
 */
#include "game/legacy_ui/input/SquadControls.h"

#include "corvantis/messaging/Messenger.h"
#include "corvantis/services/ServiceLocator.h"
#include "game/battle/squad/PlayerInputSystem.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/messages/Messages.h"

using namespace Corvantis;
using namespace GameLogic;

namespace GameUI {
namespace {

void RequestActiveSpells() {
    if (auto* input = ServiceLocator<PlayerInputSystem>::Instance()) input->SetChangeCharacterInput();
}

}  // namespace

void MovementJoyStick::SetInput(Vec2 input) {
    if (auto* system = ServiceLocator<PlayerInputSystem>::Instance()) system->SetMovementInput(input);
}

void Game_TapInput::DoAction() {
    RequestActiveSpells();
}

void ActiveSpellInput::Awake() {
    _clicks += button->OnClickEvent.Subscribe(RequestActiveSpells);
    // A click on the disabled button requests nothing, but is announced by a message.
    _clicks +=
        button->OnClickEvent_NotInteractive.Subscribe([] { Messenger::Send(AttemptClickToActiveSpellMessage{}); });
}

void ActiveSpellInput::GameUpdate() {
    // Read afresh on each update, so the button and its highlight always change together.
    const bool isAllowed = ServiceLocator<PlayerStatePart>::Require().squadData.IsAnyActiveSpellCastAllowed();
    button->SetInteractable(isAllowed);
    spellActiveHighlight->Highlight(isAllowed);
}

}  // namespace GameUI
