/*
 * Drives an entity's views through live, grace and cache phases from the world's late update.
 * `Initialize` subscribes to that update, and the subscription lasts until the cache time is over,
 * so hidden views still get their late steps. The two timers decide when each phase ends, and both
 * are reset at the next hand-out.
 */
#include "game/view/core/ViewHandler.h"

#include "corvantis/world/EntitiesState.h"
#include "corvantis/world/World.h"
#include "engine/scene/Time.h"

using namespace Corvantis;
using namespace Engine;

namespace GameLogic {

void ViewHandler::Timer::Start() {
    _started = true;
    // Starting below zero adds the delay to the target: with a target of 1 and a delay of 0.5,
    // progress runs from -0.5 and expires after 1.5 seconds. A delay set after this has no effect
    // on the current run.
    _timerProgress = -_delay;
}

void ViewHandler::Timer::Reset() {
    _started = false;
    _delay = 0;
}

void ViewHandler::Initialize() {
    // Reset before the views run, so that delays from the last use are dropped but those asked for
    // in `OnInitialize` are kept.
    deInitializeTimer.Reset();
    cacheTimeout.Reset();
    ForEachView(&View::OnInitialize);
    _updates = World::LateGameUpdateEvent().Subscribe(this, &ViewHandler::LateGameUpdate);
}

void ViewHandler::DeInitialize() {
    // The views go first, while the object is still active and bound, and can still ask for a
    // cache delay before the timer starts.
    ForEachView(&View::OnDeInitialize);
    BeginRetrieve();
    cacheTimeout.Start();
    // With no target time and no delay the view returns to its pool at once.
    RetrieveIfExpired();
}

void ViewHandler::Awake() {
    // Set for every view before any `OnCreated`, which may already use the handler.
    for (const auto& view : views) Require(view, "view")._handler = this;
    ForEachView(&View::OnCreated);
}

void ViewHandler::OnDestroy() {
    _updates.Dispose();
    ForEachView(&View::OnDestroyed);
}

void ViewHandler::LateGameUpdate() {
    if (cacheTimeout.IsStarted()) {
        ForEachView(&View::AfterDeInitializeUpdate);
        cacheTimeout.Update(Time::DeltaTime());
        RetrieveIfExpired();
    } else if (!deInitializeTimer.IsStarted() && EntitiesStateExt::IsExist(Context())) {
        ForEachView(&View::OnUpdate);
    } else {
        UpdateGracePeriod();
    }
}

void ViewHandler::UpdateGracePeriod() {
    if (deInitializeTimer.IsStarted()) {
        deInitializeTimer.Update(Time::DeltaTime());
    } else {
        // The first frame without the entity adds no time. If target and delay are both 0, the
        // timer is already expired and no further `OnUpdate` comes.
        deInitializeTimer.Start();
    }
    if (deInitializeTimer.IsExpired()) return DeInitialize();
    ForEachView(&View::OnUpdate);
}

void ViewHandler::RetrieveIfExpired() {
    if (!cacheTimeout.IsExpired()) return;
    // Unsubscribed before it is offered again, so an idle view gets no updates.
    _updates.Dispose();
    EndRetrieve();
}

void ViewHandler::ForEachView(void (View::*step)()) {
    for (const auto& view : views) (*view.*step)();
}

}  // namespace GameLogic
