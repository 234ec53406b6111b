/*
 * Builds the one-way state machine of the application, from `Uninitialized` to `Initialized` to
 * `Deinitialized`, with a logger for its events. The factory gives only `Initialized` a real
 * state.
 */
#include "game/app/boot/AppFsm.h"

#include "infrastructure/fsm/FsmEventsLogger.h"

using namespace Infrastructure;

namespace Game {
namespace {

class Factory final : public StateMachine<AppStates, AppTriggers>::IFactory {
public:
    std::shared_ptr<IAsyncState> CreateState(AppStates state, const std::any& payload) override {
        if (state != AppStates::Initialized) return NullAsyncState::Instance();
        // The payload must hold exactly a `const Settings*`, as `StartApp` passes it; for any
        // other type `any_cast` throws.
        return std::make_shared<AppRootState>(*std::any_cast<const AppRootState::Settings*>(payload));
    }
};

}  // namespace

AppFsm::AppFsm() : _stateMachine(AppStates::Uninitialized, std::make_shared<Factory>()) {
    _stateMachine.Configure(AppStates::Uninitialized).Permit(AppTriggers::Initialize, AppStates::Initialized);
    _stateMachine.Configure(AppStates::Initialized).Permit(AppTriggers::Deinitialize, AppStates::Deinitialized);
    // No trigger leads out of this state, so the application cannot start again.
    _stateMachine.Configure(AppStates::Deinitialized);
    _stateMachine.AddHandler(
        std::make_shared<FsmEventsLogger<AppStates, AppTriggers>>(Corvantis::QLogContext::Create<AppFsm>()));
}

}  // namespace Game
