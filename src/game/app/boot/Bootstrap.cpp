#include "game/app/boot/Bootstrap.h"

#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "runtime/core/Static.h"
#include "runtime/tasks/Scheduler.h"
#include "runtime/tasks/TaskScope.h"

using namespace Engine;

namespace Game {
namespace {

/// Stopping takes two or three; the limit only keeps a fault from hanging the program.
constexpr int MAX_SHUTDOWN_FRAMES = 100;

Handle<Bootstrap>& Running() {
    return Static<Handle<Bootstrap>>();
}

}  // namespace

struct Bootstrap::App {
    AppRootState::Settings settings;
    AppFsm fsm;
};

Bootstrap* Bootstrap::Instance() {
    return Running();
}

AppStates Bootstrap::State() const {
    return _app ? _app->fsm.CurrentState() : AppStates::Uninitialized;
}

void Bootstrap::Start() {
    if (Running()) return Destroy(GetSceneObject());
    Running() = this;
    Scenes::KeepAcrossLoads(GetSceneObject());

    _quitting = Application::Quitting().Subscribe(this, &Bootstrap::StopAndWait);
    _app = std::make_shared<App>();
    _app->settings = std::move(_settings);
    _app->fsm.StartApp(_app->settings);
}

void Bootstrap::OnDestroy() {
    Stop();
    if (State() != AppStates::Initialized) return;
    // A battle takes some frames to end, and the wait keeps the application alive for them.
    Detach(WaitUntil([app = _app] { return app->fsm.CurrentState() == AppStates::Deinitialized; }));
}

void Bootstrap::Stop() {
    if (!_quitting) return;
    _quitting.Dispose();
    _app->fsm.StopApp();
}

void Bootstrap::StopAndWait() {
    Stop();
    for (int frame = 0; frame < MAX_SHUTDOWN_FRAMES && State() != AppStates::Deinitialized; ++frame) FrameLoop::Step(0);
}

}  // namespace Game
