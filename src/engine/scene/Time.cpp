/*
 * Advances one shared `Clock` and hands out its values. `BeginFrame` adds a frame to the scaled
 * and the unscaled time, and `TryBeginFixedStep` then lets the fixed time catch up with the scaled
 * one, so a time scale of 0 brings no new steps.
 */
#include "engine/scene/Time.h"

#include <cmath>

#include "engine/scene/Clock.h"
#include "runtime/core/Static.h"

namespace Engine {

using Internal::Clock;

void Clock::BeginFrame(float realDeltaTime) {
    unscaledDeltaTime = realDeltaTime;
    deltaTime = realDeltaTime * timeScale;
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    ++frameCount;
}

// To be called until it returns false: that last call also clears `isInFixedStep`, which switches
// `DeltaTime` back to the frame's duration. From a fixed time of 0, a time of 0.05 with steps of
// 0.02 gives two steps, and the remaining 0.01 waits for a later frame.
bool Clock::TryBeginFixedStep() {
    // A frame of 0.1 s holds five steps of 0.02 s, whichever way their floats were rounded.
    constexpr double TOLERANCE = 1e-6;
    isInFixedStep = fixedTime + fixedDeltaTime <= time + TOLERANCE;
    if (isInFixedStep) fixedTime += fixedDeltaTime;
    return isInFixedStep;
}

float Time::Now() {
    return static_cast<float>(Static<Clock>().time);
}

float Time::DeltaTime() {
    const Clock& clock = Static<Clock>();
    return clock.isInFixedStep ? clock.fixedDeltaTime : clock.deltaTime;
}

float Time::UnscaledTime() {
    return static_cast<float>(Static<Clock>().unscaledTime);
}

float Time::UnscaledDeltaTime() {
    return Static<Clock>().unscaledDeltaTime;
}

double Time::RealtimeSinceStartup() {
    const Clock& clock = Static<Clock>();
    return clock.realtime ? clock.realtime() : clock.unscaledTime;
}

int64_t Time::FrameCount() {
    return Static<Clock>().frameCount;
}

float Time::TimeScale() {
    return Static<Clock>().timeScale;
}

void Time::SetTimeScale(float scale) {
    // The finiteness test also stops NaN, which passes `scale < 0` and would stay in the summed
    // time for good.
    if (!std::isfinite(scale) || scale < 0)
        throw OutOfRangeException("The time scale must be finite and not negative.");
    Static<Clock>().timeScale = scale;
}

float Time::FixedDeltaTime() {
    return Static<Clock>().fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) throw OutOfRangeException("A fixed step must take some time.");
    Static<Clock>().fixedDeltaTime = seconds;
}

}  // namespace Engine
