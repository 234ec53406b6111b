#pragma once

#include <limits>
#include <memory>

#include "runtime/core/Event.h"

namespace GameLogic {

/// Repeats an action on one of the battle's timers, until it is stopped or destroyed.
/// It runs at most once a tick, and each interval counts from the tick of the last run, so it drifts.
class IntervalTimer final : public Guarded {
public:
    static constexpr float NO_TIME_OUT = std::numeric_limits<float>::infinity();

    /// One that follows no timer.
    IntervalTimer() = default;
    IntervalTimer(const IntervalTimer&) = delete;
    IntervalTimer& operator=(const IntervalTimer&) = delete;

    /// `start` starts the timer that it follows.
    [[nodiscard]] static std::unique_ptr<IntervalTimer> Create(Action onInterval, int timerId, float interval,
                                                               bool start, float timeOut = NO_TIME_OUT);
    [[nodiscard]] static std::unique_ptr<IntervalTimer> CreateFromMain(Action onInterval, float interval,
                                                                       float timeOut = NO_TIME_OUT);

    void SetInterval(float interval) { _interval = interval; }
    void Stop();

private:
    void OnTimeChanged(float time);

    Action _onInterval;
    int _timerId = -1;
    float _interval = 0;
    float _lastTime = 0;
    Subscription _timeChanged;
};

}  // namespace GameLogic
