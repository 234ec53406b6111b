/*
 * Subscribes to the back gesture on enabling; a gesture first runs the wired events and only then
 * quits, so one that throws prevents the quit.
 */
#include "game/view/helpers/GestureHelper.h"

#include "engine/platform/Application.h"
#include "generic/events/EngineEventHandler.h"

namespace GameLogic {

void GestureEvent::Invoke() const {
    for (const WiredEvent& event : onGestureTriggered) event.Invoke();
    if (eventType.Has(GestureEventType::AppExit)) Engine::Application::Quit();
}

void GestureHelper::OnEnable() {
    _gestures = Generic::EngineEventHandler::GestureBackEvent().Subscribe(this, &GestureHelper::OnGestureBack);
}

}  // namespace GameLogic
