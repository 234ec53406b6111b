#pragma once

#include <optional>

#include "game/app/boot/AppFsm.h"

namespace Game {

/// The entry object of the first scene: it starts the application, and stops it when the program quits or it is
/// destroyed. It outlives scene loads, and a second one destroys its own object.
class Bootstrap final : public Engine::Component {
public:
    /// The one that runs the application, if any.
    [[nodiscard]] static Bootstrap* Instance();

    [[nodiscard]] AppStates State() const { return _appFsm ? _appFsm->CurrentState() : AppStates::Uninitialized; }

private:
    void Start() override;
    void OnDestroy() override { Stop(); }

    void Stop();
    void StopAndWait();

    AppRootState::Settings _settings;
    std::optional<AppFsm> _appFsm;
    Subscription _quitting;

    REFLECT(Bootstrap, (Engine::Component), _settings)
};

}  // namespace Game
