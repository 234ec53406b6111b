/*
 * Calls an action repeatedly as a timer of `TimeStatePart` advances, by listening to its time
 * changes until `Stop` or the time-out.
 */
#include "game/battle/time/IntervalTimer.h"

#include "corvantis/services/QLog.h"
#include "game/battle/time/TimeStatePart.h"

using namespace Corvantis;

namespace GameLogic {

std::unique_ptr<IntervalTimer> IntervalTimer::Create(Action onInterval, int timerId, float interval, bool start,
                                                     float timeOut) {
    TimeStatePart& time = ServiceLocator<TimeStatePart>::Require();
    auto timer = std::make_unique<IntervalTimer>();
    timer->_onInterval = std::move(onInterval);
    timer->_timerId = timerId;
    timer->_interval = interval;
    // Both the first interval and the time-out count from this moment.
    timer->_lastTime = time.GetTime(timerId);
    timer->_timeChanged = time.SubscribeTimeChangedEvent(timerId, {timer.get(), &IntervalTimer::OnTimeChanged});
    if (start) time.StartTimer(timerId);
    if (timeOut != NO_TIME_OUT)
        time.AddAction(timerId, timer->_lastTime + timeOut, {timer.get(), &IntervalTimer::Stop});
    return timer;
}

std::unique_ptr<IntervalTimer> IntervalTimer::CreateFromMain(Action onInterval, float interval, float timeOut) {
    return Create(std::move(onInterval), ServiceLocator<TimeStatePart>::Require().MainTimerId(), interval, false,
                  timeOut);
}

// Ends only the subscription; the underlying timer is not stopped.
void IntervalTimer::Stop() {
    if (_timerId < 0) return QLog::LogErrorFormat(this, "Invalid timerId {0}", _timerId);
    _timeChanged.Dispose();
}

void IntervalTimer::OnTimeChanged(float time) {
    if (time - _lastTime < _interval) return;
    // Takes the current time, so a large step gives one call: with interval 1, a jump from 0 to
    // 2.5 calls once, and the next call is due at 3.5.
    _lastTime = time;
    _onInterval.TryInvoke();
}

}  // namespace GameLogic
