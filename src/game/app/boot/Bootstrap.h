#pragma once

#include <memory>

#include "game/app/boot/AppFsm.h"

namespace Game {

/// The entry object of the first scene: it starts the application, and stops it when the program quits or it is
/// destroyed. It outlives scene loads, and a second one destroys its own object.
class Bootstrap final : public Engine::Component {
public:
    /// The one that runs the application, if any.
    [[nodiscard]] static Bootstrap* Instance();

    [[nodiscard]] AppStates State() const;

private:
    struct App;

    void Start() override;
    void OnDestroy() override;

    void Stop();
    void StopAndWait();

    /// Handed over to the application as it starts.
    AppRootState::Settings _settings;
    std::shared_ptr<App> _app;
    Subscription _quitting;

    REFLECT(Bootstrap, (Engine::Component), _settings)
};

}  // namespace Game
