#pragma once

#include <memory>

#include "game/client/IGameFlow.h"
#include "infrastructure/fsm/StateMachine.h"

namespace Game {

enum class GameTriggers { ToAuth, ToMainMenu, ToCore, Deinitialize };
REFLECT_ENUM(GameTriggers, ToAuth, ToMainMenu, ToCore, Deinitialize)

/// The top-level flow. Any state can go to `Deinitialized`.
///
///     Uninitialized → Auth → MainMenu ⇄ Core ↻
///                       └────────────────↑
class GameFsm final : public IGameFlow {
public:
    using Machine = Infrastructure::StateMachine<GameStates, GameTriggers>;

    /// Makes one, and registers it as the `GameFsm` and the `IGameFlow` in place of any other.
    static std::shared_ptr<GameFsm> Create();

    [[nodiscard]] Machine& GetStateMachine() { return _stateMachine; }

    /// Enters `Auth`, and ends when that is left. `callback` runs once there is a model, and must say where to go.
    Task<> Initialize(Action callback, CancellationToken token = {});
    Task<> Deinitialize();

    [[nodiscard]] GameStates CurrentState() const override { return _stateMachine.CurrentState(); }
    Subscription SubscribeStateChanged(StateChanged handler) override;
    void GoToCore(CorePayload payload) override { _stateMachine.Fire(GameTriggers::ToCore, std::move(payload)); }
    void GoToMainMenu() override { _stateMachine.Fire(GameTriggers::ToMainMenu); }

private:
    GameFsm();

    Machine _stateMachine;
};

}  // namespace Game
