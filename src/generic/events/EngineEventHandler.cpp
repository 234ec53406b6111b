/*
 * Relays the engine's frame callbacks and application notices to subscribers through one shared
 * hub. A component on a scene object kept across loads receives them and raises the hub's events.
 * The accessors return references into that same hub, so handlers and time events can be added
 * before the component exists and simply wait there. Routines differ: they run on the component
 * itself and so need it first.
 */
#include "generic/events/EngineEventHandler.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "generic/events/TimeEventQueue.h"
#include "runtime/core/Static.h"

namespace Generic::EngineEventHandler {

using namespace Engine;
using Corvantis::DelayableAction;

namespace {

struct Hub {
    // Empty until `Initialize`, which also reads it to tell that it has already run.
    Handle<Component> receiver;
    DelayableAction<> update;
    DelayableAction<> fixedUpdate;
    DelayableAction<> lateUpdate;
    DelayableAction<> resolutionChanged;
    Event<> gestureBack;
    Event<> lateExecuteOnce;
    Event<> applicationPause;
    Event<> applicationResume;
    Event<> applicationFocus;
    Event<> applicationUnfocus;
    TimeEventQueue timeEvents;
};

/// The component through which the engine's callbacks reach the hub.
class Receiver final : public Component {
    void Awake() override {
        _subscriptions += Application::PauseChanged().Subscribe(
            [](bool isPaused) { (isPaused ? ApplicationPauseEvent() : ApplicationResumeEvent()).Invoke(); });
        _subscriptions += Application::FocusChanged().Subscribe(
            [](bool isFocused) { (isFocused ? ApplicationFocusEvent() : ApplicationUnfocusEvent()).Invoke(); });
    }

    // Without this, the first late update would compare the screen with the initial 0 and report a
    // change.
    void Start() override { _resolution = Screen::Size(); }
    void OnDestroy() override { _subscriptions.Clear(); }

    void FixedUpdate() override { FixedUpdateEvent().ImmediatelyInvoke(); }
    void Update() override { UpdateEvent().ImmediatelyInvoke(); }

    void LateUpdate() override {
        LateUpdateEvent().ImmediatelyInvoke();
        if (Input::GetKeyDown(Key::Escape)) GestureBackEvent().Invoke();
        // The exchange stores the new size and yields the old one before any handler runs. Going
        // from 800x600 to 1024x768 is thus raised once; the next late update compares 1024x768
        // with itself.
        if (std::exchange(_resolution, Screen::Size()) != Screen::Size()) ResolutionChangedEvent().ImmediatelyInvoke();
        // The same clock that `CreateDelayEvent` adds its delay to, so the times can be compared.
        Static<Hub>().timeEvents.RunDue(Time::Now());
        // The event is swapped for an empty one before the call, so a handler that subscribes
        // again adds to the new event, not to the one being raised.
        std::exchange(LateExecuteOnceEvent(), {}).Invoke();
    }

    IVec2 _resolution{0};
    Subscriptions _subscriptions;
};

}  // namespace

void Initialize() {
    if (Static<Hub>().receiver) return;
    SceneObject& object = SceneObject::Create("EngineEventHandler");
    Static<Hub>().receiver = object.AddComponent<Receiver>();
    Scenes::KeepAcrossLoads(object);
}

DelayableAction<>& UpdateEvent() {
    return Static<Hub>().update;
}

DelayableAction<>& FixedUpdateEvent() {
    return Static<Hub>().fixedUpdate;
}

DelayableAction<>& LateUpdateEvent() {
    return Static<Hub>().lateUpdate;
}

DelayableAction<>& ResolutionChangedEvent() {
    return Static<Hub>().resolutionChanged;
}

Event<>& GestureBackEvent() {
    return Static<Hub>().gestureBack;
}

Event<>& LateExecuteOnceEvent() {
    return Static<Hub>().lateExecuteOnce;
}

Event<>& ApplicationPauseEvent() {
    return Static<Hub>().applicationPause;
}

Event<>& ApplicationResumeEvent() {
    return Static<Hub>().applicationResume;
}

Event<>& ApplicationFocusEvent() {
    return Static<Hub>().applicationFocus;
}

Event<>& ApplicationUnfocusEvent() {
    return Static<Hub>().applicationUnfocus;
}

float DeltaTime() {
    return Time::DeltaTime();
}

RoutineId ExecuteRoutine(Routine routine) {
    return Static<Hub>().receiver->StartRoutine(std::move(routine));
}

void CancelRoutine(RoutineId routine) {
    Static<Hub>().receiver->StopRoutine(routine);
}

void ScheduleTimeEvent(const TimeEvent& event) {
    Static<Hub>().timeEvents.Schedule(event);
}

void CancelTimeEvent(const TimeEvent& event) {
    Static<Hub>().timeEvents.Cancel(event);
}

}  // namespace Generic::EngineEventHandler
