#pragma once

#include <memory>
#include <vector>

#include "game/app/boot/IBootTask.h"
#include "game/legacy_ui/base/screens/ScreenRoot.h"
#include "infrastructure/fsm/IAsyncState.h"

namespace Game {

class GameFsm;

/// The running application. Entering it is the start-up: boot tasks, the game's first state, the screen root,
/// installers. Leaving it undoes those in reverse. A step that fails ends the application, with the reason.
class AppRootState final : public Infrastructure::IAsyncState {
public:
    struct Settings {
        std::vector<std::unique_ptr<IBootTask>> tasks;
        std::vector<std::unique_ptr<IInstaller>> installers;
        Engine::Handle<Generic::ScreenRoot> legacyScreenRoot;

        REFLECT(Settings, (), tasks, installers, legacyScreenRoot)
    };

    /// The settings must outlive it. The game's state machine is registered from here on.
    explicit AppRootState(const Settings& settings);

    Task<> OnEnter(CancellationToken token) override;
    Task<> OnExit() override;

private:
    void GoToFirstState() const;
    void ClearTasks();
    void ClearInstallers();

    const Settings& _settings;
    std::shared_ptr<GameFsm> _gameFsm;
    std::vector<IBootTask*> _runningTasks;
    std::vector<IInstaller*> _installers;
};

}  // namespace Game
