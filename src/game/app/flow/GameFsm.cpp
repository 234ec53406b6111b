/*
 * Drives the top-level flow of the game as a state machine. The constructor sets which trigger
 * leads where, and the public methods fire those triggers, some with a payload. The machine hands
 * that payload as `std::any` to `Factory`, which makes the state object to be entered.
 */
#include "game/app/flow/GameFsm.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/app/flow/GameStates.h"
#include "infrastructure/fsm/FsmEventsLogger.h"

using namespace Corvantis;
using namespace Infrastructure;

namespace Game {
namespace {

// The pointer form of `any_cast` gives null where the reference form would throw, so a trigger
// fired without a payload, or with one of another type, yields a default one. The type must match
// exactly.
template <class Payload>
Payload PayloadOrEmpty(const std::any& payload) {
    const auto* given = std::any_cast<Payload>(&payload);
    return given ? *given : Payload();
}

class Factory final : public GameFsm::Machine::IFactory {
public:
    std::shared_ptr<IAsyncState> CreateState(GameStates state, const std::any& payload) override {
        switch (state) {
            case GameStates::Uninitialized:
            // The two end points of the flow have nothing to do on entry or exit, so they share
            // the null state.
            case GameStates::Deinitialized: return NullAsyncState::Instance();
            case GameStates::Auth: return std::make_shared<AuthState>(PayloadOrEmpty<AuthState::Payload>(payload));
            case GameStates::MainMenu: return std::make_shared<MainMenuState>();
            case GameStates::Core: return std::make_shared<CoreState>(PayloadOrEmpty<CorePayload>(payload));
        }
        // Reached only by a value outside the enumeration, as the switch covers all its names.
        throw OutOfRangeException("state");
    }
};

}  // namespace

GameFsm::GameFsm() : _stateMachine(GameStates::Uninitialized, std::make_shared<Factory>()) {
    using enum GameStates;
    using Trigger = GameTriggers;

    // `ToAuth` is permitted from here alone, so `Initialize` belongs at the very start of the
    // flow.
    _stateMachine.Configure(Uninitialized).Permit(Trigger::ToAuth, Auth).Permit(Trigger::Deinitialize, Deinitialized);
    _stateMachine.Configure(Auth)
        .Permit(Trigger::ToMainMenu, MainMenu)
        .Permit(Trigger::ToCore, Core)
        .Permit(Trigger::Deinitialize, Deinitialized);
    _stateMachine.Configure(MainMenu).Permit(Trigger::ToCore, Core).Permit(Trigger::Deinitialize, Deinitialized);
    // `Core` may lead to itself, which lets a new battle start straight from a running one.
    _stateMachine.Configure(Core)
        .Permit(Trigger::ToMainMenu, MainMenu)
        .Permit(Trigger::Deinitialize, Deinitialized)
        .Permit(Trigger::ToCore, Core);
    _stateMachine.Configure(Deinitialized);

    _stateMachine.AddHandler(
        std::make_shared<FsmEventsLogger<GameStates, GameTriggers>>(QLogContext::Create<GameFsm>()));
}

std::shared_ptr<GameFsm> GameFsm::Create() {
    // The constructor is private, so `make_shared` could not reach it.
    const std::shared_ptr<GameFsm> fsm(new GameFsm());
    ServiceLocator<GameFsm>::Register(fsm);
    ServiceLocator<IGameFlow>::Register(fsm);
    return fsm;
}

Task<> GameFsm::Initialize(Action callback, CancellationToken token) {
    // The callback travels as the payload of `Auth`. If it fires no trigger, the machine stays
    // there and the returned task goes on waiting.
    _stateMachine.Fire(GameTriggers::ToAuth, AuthState::Payload{std::move(callback)});
    return _stateMachine.WaitExitState(GameStates::Auth, std::move(token));
}

Task<> GameFsm::Deinitialize() {
    _stateMachine.Fire(GameTriggers::Deinitialize);
    return _stateMachine.WaitNextState(GameStates::Deinitialized);
}

Subscription GameFsm::SubscribeStateChanged(StateChanged handler) {
    return _stateMachine.Events().StateChanged.Subscribe(std::move(handler));
}

}  // namespace Game
