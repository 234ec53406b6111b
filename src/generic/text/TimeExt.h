#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/DateTime.h"

namespace Generic::TimeExt {

[[nodiscard]] constexpr float ToSec(int milliseconds) {
    return static_cast<float>(milliseconds) / 1000;
}

/// Drops the fraction of a millisecond.
[[nodiscard]] constexpr int ToMS(float seconds) {
    return Saturate(seconds * 1000);
}

[[nodiscard]] constexpr int64_t ToTicks(int milliseconds) {
    return milliseconds * (TimeSpan::TICKS_PER_SECOND / 1000);
}

/// "1 h 2 m 5 s", or "1h 2m 5s". Seconds and milliseconds show only when they are not 0, so no time is no text.
[[nodiscard]] std::string ToLabel(TimeSpan duration, bool useSpace = true);
[[nodiscard]] std::string ToLabel(int milliseconds, bool useSpace = true);
/// In whole seconds, and never less than one.
[[nodiscard]] std::string ToLabel(float seconds, bool useSpace = true);

}  // namespace Generic::TimeExt
