#include "game/app/boot/Bootstrap.h"

#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "runtime/core/Static.h"

using namespace Engine;

namespace Game {
namespace {

/// Stopping takes two or three; the limit only keeps a fault from hanging the program.
constexpr int MAX_SHUTDOWN_FRAMES = 100;

Handle<Bootstrap>& Running() {
    return Static<Handle<Bootstrap>>();
}

}  // namespace

Bootstrap* Bootstrap::Instance() {
    return Running();
}

void Bootstrap::Start() {
    if (Running()) return Destroy(GetSceneObject());
    Running() = this;
    Scenes::KeepAcrossLoads(GetSceneObject());

    _quitting = Application::Quitting().Subscribe(this, &Bootstrap::StopAndWait);
    _appFsm.emplace().StartApp(_settings);
}

void Bootstrap::Stop() {
    if (!_quitting) return;
    _quitting.Dispose();
    _appFsm->StopApp();
}

void Bootstrap::StopAndWait() {
    Stop();
    for (int frame = 0; frame < MAX_SHUTDOWN_FRAMES && State() != AppStates::Deinitialized; ++frame) FrameLoop::Step(0);
}

}  // namespace Game
