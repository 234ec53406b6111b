#pragma once

#include <vector>

#include "corvantis/collections/IndexAllocSparseSet.h"
#include "corvantis/world/WorldStatePart.h"
#include "corvantis/world/WorldSystem.h"

namespace GameLogic {

/// The battle's own clocks, which stand still while it is paused. The main timer is the level time.
/// A call without a timer's id means the main one; an id that is not in use throws.
class TimeStatePart final : public Corvantis::WorldStatePart {
public:
    /// `winTime` is the level's length in seconds, or 0 when it has none.
    explicit TimeStatePart(float winTime = 0);

    /// The level time, after every advance. Its handlers stay from one battle to the next.
    [[nodiscard]] static Event<float>& TimeChangedEvent();

    [[nodiscard]] int MainTimerId() const { return _mainTimerId; }
    [[nodiscard]] float WinTime() const { return _winTime; }
    [[nodiscard]] float Time() const { return GetTime(_mainTimerId); }
    /// From 0 to 1; always 1 without a win time.
    [[nodiscard]] float TimeProgress() const;
    [[nodiscard]] float GetTime(int timerId) const;

    /// It advances even before it is started; starting only tells its listeners the time.
    int CreateNewTimer(bool start);
    void DestroyTimer(int timerId) { _timers.ReleaseIndexId(timerId); }
    void StartTimer(int timerId);

    // Pauses are counted: each needs its own resume.
    void PauseTimer(int timerId) { ++TimerOf(timerId).pauseCount; }
    void ResumeTimer(int timerId) { --TimerOf(timerId).pauseCount; }
    void PauseTimer() { PauseTimer(_mainTimerId); }
    void ResumeTimer() { ResumeTimer(_mainTimerId); }

    /// Runs the action in the tick in which the timer reaches `time`, before its listeners hear of that tick.
    /// An action may schedule others; those already due run in the same tick.
    void AddAction(int timerId, float time, Action action);
    void AddAction(float time, Action action) { AddAction(_mainTimerId, time, std::move(action)); }

    Subscription SubscribeTimeChangedEvent(int timerId, ActionOf<float> listener);
    Subscription SubscribeTimeChangedEvent(ActionOf<float> listener) {
        return SubscribeTimeChangedEvent(_mainTimerId, std::move(listener));
    }

    void OnGameStart() override { StartTimer(_mainTimerId); }
    void AdvanceTick(float deltaTime);

private:
    struct TimeAction {
        float time = 0;
        Action action;
    };

    struct Timer {
        Event<float> timeChangedEvent;
        float time = 0;
        std::vector<TimeAction> timeEvents;  // latest first, so the next one pops off the end
        int pauseCount = 0;
        bool started = false;
    };

    void CheckInUse(int timerId) const;
    [[nodiscard]] Timer& TimerOf(int timerId);
    void UpdateTimer(int timerId, float deltaTime);

    Corvantis::IndexAllocSparseSet<Timer> _timers;
    std::vector<int> _advancingIds;
    int _mainTimerId;
    float _winTime;
};

class TimeSystem final : public Corvantis::WorldSystem {
public:
    void Update(float deltaTime) override {
        Corvantis::ServiceLocator<TimeStatePart>::Require().AdvanceTick(deltaTime);
    }
};

}  // namespace GameLogic
