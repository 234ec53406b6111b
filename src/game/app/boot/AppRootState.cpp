#include "game/app/boot/AppRootState.h"

#include <ranges>

#include <fmt/format.h>

#include "corvantis/services/QLog.h"
#include "corvantis/services/ServiceLocator.h"
#include "corvantis/world/World.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "game/app/flow/GameFsm.h"
#include "game/battle/driver/GameInitializer.h"
#include "game/client/GameService.h"
#include "game/meta/holder/GameModelHandler.h"
#include "generic/reflection/ReflectionExt.h"
#include "interop/events/LocationLevelEvents.h"
#include "interop/model/GameModel.h"
#include "runtime/tasks/Scheduler.h"

using namespace Corvantis;

namespace Game {
namespace {

bool IsBattleGone() {
    // The state says "unloaded" from the moment that the end is asked for; the world lasts a frame longer.
    if (World::Instance()) return false;
    const auto* battles = ServiceLocator<GameLogic::GameInitializer>::Instance();
    return !battles || battles->IsIdle();
}

/// A victory stays open until its screen is left. Counted now, one that a quit left on the screen sends its winner
/// to the menu like any other, not into the first battle again.
void EndVictoryLeftOpen() {
    const auto& run = GameMeta::GameModelHandler::RequireGameModel().LocationLevelsGameModel.ActiveLevel;
    if (run && run->Status == Ostrevan::ActiveLevelStatus::PlayerVictory)
        GameMeta::GameModelHandler::SendEvent(Ostrevan::EndActiveLevelEvent());
}

}  // namespace

AppRootState::AppRootState(const Settings& settings) : _settings(settings), _gameFsm(GameFsm::Create()) {}

Task<> AppRootState::OnEnter(CancellationToken token) {
    try {
        for (const auto& task : _settings.tasks) {
            const double start = Engine::Time::RealtimeSinceStartup();
            co_await Require(task, "boot task").RunAsync(token);
            QLog::LogFormat(this, "Activated boot task [ {0} ] in {1} seconds",
                            Generic::ReflectionExt::GetTypeName(*task),
                            static_cast<float>(Engine::Time::RealtimeSinceStartup() - start));
            token.ThrowIfCancellationRequested();
            _runningTasks.push_back(task.get());
        }

        // The service must hear of every change of state, the first one too.
        ServiceLocator<GameService>::Get();
        co_await _gameFsm->Initialize({this, &AppRootState::GoToFirstState}, token);
        _settings.legacyScreenRoot->Initialize();

        for (const auto& installer : _settings.installers) {
            Require(installer, "installer").Install();
            _installers.push_back(installer.get());
        }
    } catch (const OperationCancelledException&) {
        QLog::Log(this, "Cancelled");
        ClearTasks();
        ClearInstallers();
    } catch (const std::exception& error) {
        Engine::Application::Fail(fmt::format("The game cannot start. {}", error.what()));
    }
}

void AppRootState::GoToFirstState() const {
    EndVictoryLeftOpen();
    if (auto firstBattle = ServiceLocator<GameService>::Get().TryGetFirstPayload()) {
        _gameFsm->GoToCore(std::move(*firstBattle));
    } else {
        _gameFsm->GoToMainMenu();
    }
}

Task<> AppRootState::OnExit() {
    ClearInstallers();
    co_await _gameFsm->Deinitialize();
    // A battle takes a frame to unload, and its views use the services to their end.
    if (!IsBattleGone()) co_await WaitUntil(IsBattleGone);
    ClearTasks();
}

void AppRootState::ClearTasks() {
    const auto tasks = std::exchange(_runningTasks, {});
    for (IBootTask* task : std::views::reverse(tasks)) task->Dispose();
}

void AppRootState::ClearInstallers() {
    const auto installers = std::exchange(_installers, {});
    for (IInstaller* installer : std::views::reverse(installers)) installer->Dispose();
}

}  // namespace Game
