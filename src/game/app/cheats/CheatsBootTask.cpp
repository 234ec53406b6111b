/*
 * Connects the console to its two shortcuts, the swipe and the key. `RunAsync` finds the console
 * and subscribes both handlers, which do nothing but choose between the toggles.
 */
#include "game/app/cheats/CheatsBootTask.h"

#include "corvantis/services/ServiceLocator.h"
#include "engine/scene/Scene.h"
#include "generic/events/EngineEventHandler.h"
#include "infrastructure/input/IInputReader.h"

using namespace Engine;
using namespace Infrastructure;

namespace Game {

Task<> CheatsBootTask::RunAsync(CancellationToken) {
    _console = Scenes::FindComponent<DebugConsole>();
    // Without a console nothing is subscribed, which is why the handlers use `_console` unchecked.
    if (!_console) return {};
    _subscriptions +=
        Corvantis::ServiceLocator<IInputReader>::Require().Swiped.Subscribe(this, &CheatsBootTask::OnSwiped);
    _subscriptions += Generic::EngineEventHandler::UpdateEvent().SubscribeScoped({this, &CheatsBootTask::OnUpdate});
    return {};
}

void CheatsBootTask::ToggleCommandsView() const {
    if (!_console->IsVisible()) _console->Open(DebugConsole::View::Commands);
    _console->Toggle();
}

void CheatsBootTask::OnSwiped(const SwipeInfo& swipe) const {
    if (_console->IsVisible() || swipe.touchCount != _touchCount) return;
    // Compares squares, which saves the root: with the threshold of 387, a swipe of 400 pixels
    // gives 160000 against 149769 and counts as long.
    const bool isLong = glm::dot(swipe.delta, swipe.delta) > _swipeThreshold * _swipeThreshold;
    if (isLong && SwipeInfoExt::ToDirection(swipe) == SwipeDirection::Down) ToggleLogView();
}

void CheatsBootTask::OnUpdate() const {
    if (!Input::GetKeyUp(Key::BackQuote) && !Input::GetKeyUp(Key::Tilde)) return;
    if (_console->IsVisible()) {
        _console->Toggle();
        _console->CloseAllSubViews();
    } else if (Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift)) {
        ToggleLogView();
    } else {
        ToggleCommandsView();
    }
}

}  // namespace Game
