#pragma once

#include "corvantis/events/DelayableAction.h"
#include "engine/scene/Routine.h"
#include "generic/events/TimeEvent.h"
#include "runtime/core/Event.h"

/// The engine's frame callbacks and notices, for code that is no component. Main thread only.
///
/// Anything may subscribe or schedule at any time, but nothing is raised before `Initialize`. An exception in a handler
/// ends that callback of the frame: of a late update, all the steps that are left.
namespace Generic::EngineEventHandler {

/// Puts the hub into the scene, for good. The application calls it once the first scene has loaded; a repeat does
/// nothing.
void Initialize();

[[nodiscard]] Corvantis::DelayableAction<>& UpdateEvent();
[[nodiscard]] Corvantis::DelayableAction<>& FixedUpdateEvent();

// A late update takes these steps, in this order, with the time events before the last.

[[nodiscard]] Corvantis::DelayableAction<>& LateUpdateEvent();
/// Escape, or the device's back button.
[[nodiscard]] Event<>& GestureBackEvent();
[[nodiscard]] Corvantis::DelayableAction<>& ResolutionChangedEvent();
/// Forgets its handlers when it raises them. One added meanwhile waits for the next late update.
[[nodiscard]] Event<>& LateExecuteOnceEvent();

[[nodiscard]] Event<>& ApplicationPauseEvent();
[[nodiscard]] Event<>& ApplicationResumeEvent();
[[nodiscard]] Event<>& ApplicationFocusEvent();
[[nodiscard]] Event<>& ApplicationUnfocusEvent();

/// This frame's scaled duration.
[[nodiscard]] float DeltaTime();

/// Runs a routine that no screen or scene can stop. Throws before `Initialize`.
Engine::RoutineId ExecuteRoutine(Engine::Routine routine);
void CancelRoutine(Engine::RoutineId routine);

void ScheduleTimeEvent(const TimeEvent& event);
void CancelTimeEvent(const TimeEvent& event);

}  // namespace Generic::EngineEventHandler
