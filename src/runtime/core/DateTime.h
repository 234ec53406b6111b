#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Convert.h"
#include "runtime/core/Delegate.h"

inline namespace Runtime {

/// A signed length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) { return {Saturate<int64_t>(seconds * TICKS_PER_SECOND)}; }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

    [[nodiscard]] constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
    [[nodiscard]] constexpr double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
    [[nodiscard]] constexpr double TotalDays() const { return static_cast<double>(ticks) / TICKS_PER_DAY; }

    constexpr TimeSpan operator+(TimeSpan other) const { return {WrappingAdd(ticks, other.ticks)}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {WrappingSubtract(ticks, other.ticks)}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A moment from year 1 to 9999, in ticks of 100 ns. Comparison ignores the kind.
/// The game has no time zone: a `Local` moment holds universal time, and only prints differently.
class DateTime {
public:
    DateTime() = default;
    /// Throws for ticks outside the years 1 to 9999, and so does arithmetic that leaves them.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    [[nodiscard]] static DateTime FromDate(int year, int month, int day, DateTimeKind kind = DateTimeKind::Utc);
    /// Reads ISO 8601: a date, optionally with time, fraction and "Z" or an offset.
    [[nodiscard]] static std::optional<DateTime> TryParse(std::string_view text);

    [[nodiscard]] static DateTime UtcNow();
    /// Replaces the clock behind `UtcNow`; an empty delegate brings the system's back.
    static void SetClock(Delegate<DateTime()> clock);

    [[nodiscard]] int64_t Ticks() const { return _ticks; }
    [[nodiscard]] DateTimeKind Kind() const { return _kind; }
    /// The midnight at which this day began.
    [[nodiscard]] DateTime Date() const { return DateTime(_ticks - TimeOfDay().ticks, _kind); }
    [[nodiscard]] TimeSpan TimeOfDay() const { return {_ticks % TimeSpan::TICKS_PER_DAY}; }

    /// ISO 8601 with up to seven fraction digits and the designator of its kind.
    [[nodiscard]] std::string ToString() const;

    DateTime operator+(TimeSpan span) const { return DateTime(WrappingAdd(_ticks, span.ticks), _kind); }
    DateTime operator-(TimeSpan span) const { return DateTime(WrappingSubtract(_ticks, span.ticks), _kind); }
    TimeSpan operator-(DateTime other) const { return {_ticks - other._ticks}; }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Runtime
