#pragma once

#include <cstdint>

/// The clocks of the frame loop, in seconds. All but the real time stand still during a frame.
namespace Engine::Time {

/// Scaled time at the start of this frame.
[[nodiscard]] float Now();
/// This frame's scaled duration, fixed at its start; inside a fixed step, the length of that step.
[[nodiscard]] float DeltaTime();

[[nodiscard]] float UnscaledTime();
[[nodiscard]] float UnscaledDeltaTime();

/// Counts on during a frame and through stalls. Without a clock from the host it is the sum of the frames' durations.
[[nodiscard]] double RealtimeSinceStartup();
/// 0 before the first frame.
[[nodiscard]] int64_t FrameCount();

[[nodiscard]] float TimeScale();
/// Takes effect with the next frame. Throws for a negative or non-finite scale.
void SetTimeScale(float scale);

/// 0.02 unless set.
[[nodiscard]] float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);

}  // namespace Engine::Time
