/*
 * Gives a component its switch, its tasks with a cancellation token, and its routines. Enabling
 * goes through Lifecycle, which decides on the callbacks, and routines are run by one shared
 * RoutineRunner. Lifecycle calls EndOwnedWork after OnDestroy, so tasks, token and routines can
 * still be used in that callback.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineRunner.h"
#include "runtime/core/Static.h"

namespace Engine {

using Internal::Lifecycle;
using Internal::RoutineRunner;

/// Made on first use: most components own none.
struct Component::OwnedWork {
    CancellationTokenSource destroyed;
    TaskScope tasks;
};

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (_sceneObject && Exists()) Lifecycle::Refresh(*this);
}

TaskScope& Component::Tasks() {
    return Work().tasks;
}

CancellationToken Component::DestroyToken() {
    // EndOwnedWork cancels only a source that was already made. One first made after destruction
    // is cancelled here, so a late caller gets a cancelled token.
    if (!Exists()) Work().destroyed.Cancel();
    return Work().destroyed.Token();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!GetSceneObject().ActiveInHierarchy() || _isDying) {
        throw InvalidOperationException("A routine cannot start on the inactive object [ " + Name() + " ].");
    }
    // Set before the start, because the first step runs inside it and may already stop routines,
    // which does nothing while this is false.
    _hasRoutines = true;
    return Static<RoutineRunner>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) {
    if (_hasRoutines) Static<RoutineRunner>().Stop(*this, routine);
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) Static<RoutineRunner>().StopAll(*this);
}

void Component::FixedUpdate() {
    _wantsUpdate[FIXED_UPDATE] = false;
}

void Component::Update() {
    _wantsUpdate[UPDATE] = false;
}

void Component::LateUpdate() {
    _wantsUpdate[LATE_UPDATE] = false;
}

Component::OwnedWork& Component::Work() {
    if (!_ownedWork) _ownedWork = std::make_unique<OwnedWork>();
    return *_ownedWork;
}

void Component::EndOwnedWork() {
    StopAllRoutines();
    if (!_ownedWork) return;
    _ownedWork->tasks.Clear();
    _ownedWork->destroyed.Cancel();
}

}  // namespace Engine
