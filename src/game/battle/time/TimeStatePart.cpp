/*
 * Advances the battle's timers by each tick's delta and, per timer, runs the scheduled actions
 * that have come due before telling its listeners the new time. The main timer is an ordinary one
 * from the same set, whose changes are also passed on to the static event. A paused timer takes no
 * part in the tick at all.
 */
#include "game/battle/time/TimeStatePart.h"

#include <algorithm>

namespace GameLogic {

// Creating a timer here relies on `_timers` being declared before `_mainTimerId`, and so built
// first.
TimeStatePart::TimeStatePart(float winTime) : _mainTimerId(CreateNewTimer(false)), _winTime(winTime) {
    TimerOf(_mainTimerId).timeChangedEvent.Add([](float time) { TimeChangedEvent().Invoke(time); });
}

Event<float>& TimeStatePart::TimeChangedEvent() {
    return Static<Event<float>, TimeStatePart>();
}

float TimeStatePart::TimeProgress() const {
    return _winTime == 0 ? 1 : std::min(Time() / _winTime, 1.f);
}

float TimeStatePart::GetTime(int timerId) const {
    CheckInUse(timerId);
    return _timers.GetValue(timerId).time;
}

int TimeStatePart::CreateNewTimer(bool start) {
    const int timerId = _timers.AllocateIndexId();
    // A new timer begins at 0 with no actions, listeners or pauses, whatever its slot held before.
    TimerOf(timerId) = {};
    if (start) StartTimer(timerId);
    return timerId;
}

void TimeStatePart::StartTimer(int timerId) {
    Timer& timer = TimerOf(timerId);
    if (std::exchange(timer.started, true)) return;
    timer.timeChangedEvent.Invoke(timer.time);
}

void TimeStatePart::AddAction(int timerId, float time, Action action) {
    auto& actions = TimerOf(timerId).timeEvents;
    // Before its equals, so that actions for one moment run in the order of their scheduling.
    const auto place = std::ranges::lower_bound(actions, time, std::greater(), &TimeAction::time);
    // With times 9, 5, 2, a new 5 goes in front of the old 5, so popping from the end gives 2, old
    // 5, new 5, 9.
    actions.insert(place, {time, std::move(action)});
}

Subscription TimeStatePart::SubscribeTimeChangedEvent(int timerId, ActionOf<float> listener) {
    return TimerOf(timerId).timeChangedEvent.Subscribe(std::move(listener));
}

void TimeStatePart::AdvanceTick(float deltaTime) {
    // By id, since an action that destroys a timer moves the others.
    _advancingIds.clear();
    for (int i = 0; i < _timers.Count(); ++i) _advancingIds.push_back(_timers.IndexToIndexId(i));
    for (const int timerId : _advancingIds) UpdateTimer(timerId, deltaTime);
}

void TimeStatePart::CheckInUse(int timerId) const {
    if (!_timers.HasIndexId(timerId)) throw ArgumentException("There is no such timer.", "timerId");
}

TimeStatePart::Timer& TimeStatePart::TimerOf(int timerId) {
    CheckInUse(timerId);
    return _timers.GetValue(timerId);
}

void TimeStatePart::UpdateTimer(int timerId, float deltaTime) {
    if (!_timers.HasIndexId(timerId) || TimerOf(timerId).pauseCount > 0) return;
    TimerOf(timerId).time += deltaTime;

    // The timer is looked up again on every pass, since the action just run may have destroyed or
    // moved it.
    while (_timers.HasIndexId(timerId)) {
        Timer& timer = TimerOf(timerId);
        if (timer.timeEvents.empty() || timer.timeEvents.back().time > timer.time) {
            return timer.timeChangedEvent.Invoke(timer.time);
        }
        // Taken off the list before it runs, so that it may schedule others on this timer.
        const Action due = std::move(timer.timeEvents.back().action);
        timer.timeEvents.pop_back();
        due.TryInvoke();
    }
}

}  // namespace GameLogic
