/*
 * Turns a duration into a short label by counting it whole in each unit and then taking the
 * remainder within the next larger one. The overloads for milliseconds and seconds convert to a
 * `TimeSpan` and end in the same function.
 */
#include "generic/text/TimeExt.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "runtime/core/Text.h"

namespace Generic::TimeExt {

std::string ToLabel(TimeSpan duration, bool useSpace) {
    const int64_t milliseconds = duration.ticks / ToTicks(1);
    const int64_t seconds = duration.ticks / TimeSpan::TICKS_PER_SECOND;
    const int64_t minutes = duration.ticks / TimeSpan::TICKS_PER_MINUTE;
    const int64_t hours = duration.ticks / TimeSpan::TICKS_PER_HOUR;
    const int64_t days = duration.ticks / TimeSpan::TICKS_PER_DAY;

    std::string label;
    const auto append = [&](int64_t amount, std::string_view unit) {
        label += fmt::format("{}{}{} ", amount, useSpace ? " " : "", unit);
    };
    if (days > 0) append(days, "d");
    // Tests the total and not the remainder, so hours and minutes show as 0 below a larger unit:
    // exactly one day gives "1 d 0 h 0 m".
    if (hours > 0) append(hours % 24, "h");
    if (minutes > 0) append(minutes % 60, "m");
    if (seconds % 60 > 0) append(seconds % 60, "s");
    if (milliseconds % 1000 > 0) append(milliseconds % 1000, "ms");
    // Each part ends in a space, so the last one has to be trimmed off.
    return std::string(Text::Trim(label));
}

std::string ToLabel(int milliseconds, bool useSpace) {
    return ToLabel(TimeSpan{ToTicks(milliseconds)}, useSpace);
}

std::string ToLabel(float seconds, bool useSpace) {
    // 0.4 is raised to 1 and gives "1 s", while 2.9 is cut to 2 and gives "2 s".
    return ToLabel(TimeSpan::FromSeconds(std::trunc(std::max(1.f, seconds))), useSpace);
}

}  // namespace Generic::TimeExt
