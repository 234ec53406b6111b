#pragma once

#include "game/app/boot/AppRootState.h"
#include "infrastructure/fsm/StateMachine.h"

namespace Game {

enum class AppStates { Uninitialized, Initialized, Deinitialized };
REFLECT_ENUM(AppStates, Uninitialized, Initialized, Deinitialized)

enum class AppTriggers { Initialize, Deinitialize };
REFLECT_ENUM(AppTriggers, Initialize, Deinitialize)

/// The life of the application: it starts once and stops once. `Initialized` is an `AppRootState`.
class AppFsm {
public:
    AppFsm();

    [[nodiscard]] AppStates CurrentState() const { return _stateMachine.CurrentState(); }

    /// The settings must outlive it.
    void StartApp(const AppRootState::Settings& settings) { _stateMachine.Fire(AppTriggers::Initialize, &settings); }
    /// Cancels a start-up that is under way. It may take some frames.
    void StopApp() { _stateMachine.Fire(AppTriggers::Deinitialize); }

private:
    Infrastructure::StateMachine<AppStates, AppTriggers> _stateMachine;
};

}  // namespace Game
