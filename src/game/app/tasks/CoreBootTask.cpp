/*
 * Applies the frame rate, initializes the four configs that its fields point to, and then sets up
 * the local game handler and authentication. The configs come first, so they are in place by the
 * time a sign-in can begin.
 */
#include "game/app/tasks/CoreBootTask.h"

#include "corvantis/services/ServiceLocator.h"
#include "engine/platform/Application.h"
#include "game/config/meta/GameMetaSettingsConfig.h"
#include "game/config/settings/GameSettingsConfig.h"
#include "game/meta/auth/AuthManager.h"
#include "game/meta/local/LocalGameHandler.h"
#include "generic/resources/ResourceManagerConfig.h"
#include "infrastructure/audio/legacy/SoundSettingsConfig.h"
#include "runtime/tasks/Scheduler.h"

using namespace GameMeta;

namespace Game {

Task<> CoreBootTask::RunAsync(CancellationToken token) {
    Engine::Application::SetTargetFrameRate(targetFrameRate);
    // `Require` stops the boot at the first config that is not set and names the field; the steps
    // after it do not run.
    Require(gameSettingsConfig, "gameSettingsConfig").Initialize();
    Require(gameMetaSettingsConfig, "gameMetaSettingsConfig").Initialize();
    Require(soundSettingsConfig, "soundSettingsConfig").Initialize();
    Require(resourceManagerConfig, "resourceManagerConfig").Initialize();

    Corvantis::ServiceLocator<LocalGameHandler>::Create();
    AuthManager::Initialize();
    if (initializeOfflineModel) AuthManager::InitializeAuthenticationAndOfflineSignIn(/*useFirebase=*/true);
    // Ends the task a frame later, not in the frame that did the work.
    co_await NextFrame(token);
}

void CoreBootTask::Dispose() {
    // Relies on the checks in `RunAsync`, since the pointers are used here directly.
    resourceManagerConfig->DeInitialize();
    soundSettingsConfig->DeInitialize();
    gameSettingsConfig->DeInitialize();
    gameMetaSettingsConfig->DeInitialize();
}

}  // namespace Game
