/*
 * Builds events from a delay and forwards them to the queue behind `EngineEventHandler`.
 */
#include "generic/events/TimeEvent.h"

#include "engine/scene/Time.h"
#include "generic/events/EngineEventHandler.h"

namespace Generic {

// The delay counts from this call, not from `Schedule`: created at 10 with a delay of 2, it is due
// at 12.
TimeEvent TimeEvent::CreateDelayEvent(Action action, float delay) {
    return {Engine::Time::Now() + delay, std::move(action)};
}

void TimeEvent::Schedule() const {
    EngineEventHandler::ScheduleTimeEvent(*this);
}

void TimeEvent::Cancel() const {
    EngineEventHandler::CancelTimeEvent(*this);
}

}  // namespace Generic
