/*
 * Holds what the states do on entry and exit. `AuthState` waits for the model and then lets its
 * callback choose the next state, while `CoreState` starts a battle and ends it.
 */
#include "game/app/flow/GameStates.h"

#include <fmt/format.h>

#include "corvantis/services/QLog.h"
#include "corvantis/services/ServiceLocator.h"
#include "engine/platform/Application.h"
#include "game/battle/driver/GameInitializer.h"
#include "game/meta/holder/GameModelHandler.h"

using namespace Corvantis;

namespace Game {

Task<> AuthState::OnEnter(CancellationToken token) {
    try {
        co_await WaitForGameModel(token);
        _payload.callback.TryInvoke();
    } catch (const OperationCancelledException&) {
        QLog::Log(this, "Cancelled");
    } catch (const std::exception& error) {
        // Nothing else would ever leave this state.
        Engine::Application::Fail(fmt::format("The game cannot start. {}", error.what()));
    }
}

Task<> AuthState::WaitForGameModel(CancellationToken token) {
    if (GameMeta::GameModelHandler::GetGameModel()) co_return;

    TaskCompletionSource<> arrival;
    // Must stay a named local: it keeps the handler subscribed until the wait ends, by arrival or
    // by cancellation.
    const Subscription setups =
        GameMeta::GameModelHandler::SubscribeSetupEvent([arrival]() mutable { arrival.TrySetResult(); });
    co_await WithCancellation(arrival.GetTask(), token);
}

CoreState::CoreState(CorePayload payload)
    : _payload(std::move(payload)), _core(ServiceLocator<GameLogic::GameInitializer>::Require()) {}

Task<> CoreState::OnEnter(CancellationToken) {
    _core->RestartGame(_payload.settings, _payload.loadedCallback);
    return {};
}

Task<> CoreState::OnExit() {
    // The initializer belongs to the scene and may be gone by now; then there is no battle left to
    // end.
    if (_core) _core->EndGame();
    return {};
}

}  // namespace Game
