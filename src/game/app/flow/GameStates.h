#pragma once

#include "engine/scene/Handle.h"
#include "game/client/IGameFlow.h"
#include "infrastructure/fsm/IAsyncState.h"

namespace GameLogic {
class GameInitializer;
}

namespace Game {

/// Waits for the player's model, and then calls back. A failure ends the application, which could not go on; a
/// cancellation only logs.
class AuthState final : public Infrastructure::IAsyncState {
public:
    struct Payload {
        Action callback;
    };

    explicit AuthState(Payload payload) : _payload(std::move(payload)) {}

    Task<> OnEnter(CancellationToken token) override;
    Task<> OnExit() override { return {}; }

private:
    static Task<> WaitForGameModel(CancellationToken token);

    Payload _payload;
};

class MainMenuState final : public Infrastructure::IAsyncState {
public:
    Task<> OnEnter(CancellationToken) override { return {}; }
    Task<> OnExit() override { return {}; }
};

/// A battle. It counts as entered at once; the payload's callback tells when the world is there.
class CoreState final : public Infrastructure::IAsyncState {
public:
    /// Throws when no `GameInitializer` is registered.
    explicit CoreState(CorePayload payload);

    Task<> OnEnter(CancellationToken) override;
    Task<> OnExit() override;

private:
    CorePayload _payload;
    Engine::Handle<GameLogic::GameInitializer> _core;
};

}  // namespace Game
