/*
 * Brings the game up in a fixed order: log contexts, types and services first, then the main scene
 * and, if asked for, the console, and last the engine events and install information.
 */
#include "game/app/launch/Launch.h"

#include "corvantis/services/QLogContext.h"
#include "corvantis/services/ServiceLocator.h"
#include "engine/assets/Content.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/scene/Instantiate.h"
#include "game/app/launch/RegisterTypes.h"
#include "game/meta/auth/FacebookAuth.h"
#include "game/meta/local/LocalGameHandler.h"
#include "game/view/core/ViewStatePart.h"
#include "generic/events/EngineEventHandler.h"
#include "infrastructure/analytics/InstallInfoExt.h"

namespace Game {

void Launch(const LaunchOptions& options) {
    Corvantis::QLogContextHolder::CleanUp();
    // Comes before the scene and the console template are loaded, since their components are
    // looked up among the registered types.
    RegisterGameTypes();
    Corvantis::ServiceLocator<GameLogic::IViewInstaller>::Create<GameLogic::ViewInstaller>();
    GameMeta::FacebookAuth::Initialize();
    GameMeta::LocalGameHandler::SetReportingOnDisk(options.logsSaves);
    Engine::SceneLoader::Load("MainScene");
    if (options.console) Engine::Instantiate(Engine::Content::Load<Engine::Template>("ui/console/Console").Root());
    Generic::EngineEventHandler::Initialize();
    Infrastructure::InstallInfoExt::Initialize();
}

}  // namespace Game
