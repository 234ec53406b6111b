#pragma once

#include <chrono>

/// How long a test waits in real time for what must come, such as a thread that reaches a step, a request, a line of a
/// game's log or a picture, before it fails: far longer than any of them takes under the sanitizers on a machine that
/// is busy with a whole test run, so that only a hang runs out of it.
inline constexpr std::chrono::seconds PATIENCE{120};
