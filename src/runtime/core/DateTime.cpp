/*
 * Implements dates as a count of ticks since the midnight that began year 1, with the calendar
 * work left to `std::chrono`. Parsing scans the text from left to right and turns an offset into
 * universal time, while printing splits the ticks back into fields. The current time comes from a
 * replaceable clock that all callers share, or from the system when none is set.
 */
#include "runtime/core/DateTime.h"

#include <chrono>

#include <fmt/format.h>

#include "runtime/core/Static.h"

inline namespace Runtime {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;
constexpr int FRACTION_DIGITS = 7;

constexpr int64_t TicksOf(chrono::sys_days day) {
    return (day - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY;
}

// The upper end is exclusive: the last valid tick is the one before midnight of 10000-01-01.
constexpr bool IsInRange(int64_t ticks) {
    return ticks >= 0 && ticks < TicksOf(chrono::year(10000) / 1 / 1);
}

Delegate<DateTime()>& Clock() {
    return Static<Delegate<DateTime()>, DateTime>();
}

/// Reads the fields of a date from left to right, and remembers whether any was malformed.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : _rest(text) {}

    [[nodiscard]] bool IsWholeAndValid() const { return _valid && _rest.empty(); }

    bool Skip(char character) {
        if (!_rest.starts_with(character)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    // Reads exactly `digits` digits. A fault only clears `_valid` and scanning goes on, so the
    // result means nothing until `IsWholeAndValid` has been asked.
    int Number(int digits, int max) {
        int value = 0;
        for (int i = 0; i < digits; ++i) value = value * 10 + Digit();
        _valid &= value <= max;
        return value;
    }

    int NumberAfter(char separator, int max) {
        _valid &= Skip(separator);
        return Number(2, max);
    }

    int64_t HoursAndMinutes() {
        // Read in its own statement, because C++ does not fix the order in which the operands of a
        // sum are evaluated, and the hours come first in the text.
        const int hours = Number(2, 23);
        return hours * TimeSpan::TICKS_PER_HOUR + NumberAfter(':', 59) * TimeSpan::TICKS_PER_MINUTE;
    }

    int64_t Fraction() {
        int64_t ticks = 0;
        int64_t place = TimeSpan::TICKS_PER_SECOND;
        do {
            // Each digit is worth a tenth of the one before: ".25" gives 2 * 1,000,000 + 5 *
            // 100,000 = 2,500,000 ticks. From the eighth digit on `place` is 0, so finer digits
            // are read but dropped. The loop demands at least one digit.
            ticks += Digit() * (place /= 10);
        } while (IsAtDigit());
        return ticks;
    }

private:
    [[nodiscard]] bool IsAtDigit() const { return !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; }

    int Digit() {
        _valid &= IsAtDigit();
        if (!IsAtDigit()) return 0;
        const int digit = _rest[0] - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _valid = true;
};

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (!IsInRange(ticks)) throw OutOfRangeException("The date lies outside the years 1 to 9999.");
}

DateTime DateTime::FromDate(int year, int month, int day, DateTimeKind kind) {
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // `ok` accepts year 0 and negative years, so the range of years needs its own test.
    if (!date.ok() || year < 1 || year > 9999) {
        throw OutOfRangeException(fmt::format("There is no date {}-{}-{}.", year, month, day));
    }
    return DateTime(TicksOf(date), kind);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    DateScanner scanner(text);
    const int year = scanner.Number(4, 9999);
    const int month = scanner.NumberAfter('-', 12);
    const int day = scanner.NumberAfter('-', 31);
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The scanner limits only the single fields; this catches month 0 or February 30 before the
    // date is turned into ticks.
    if (!date.ok()) return std::nullopt;

    int64_t ticks = TicksOf(date);
    if (scanner.Skip('T')) {
        ticks += scanner.HoursAndMinutes();
        ticks += scanner.NumberAfter(':', 59) * TimeSpan::TICKS_PER_SECOND;
        if (scanner.Skip('.')) ticks += scanner.Fraction();
    }

    DateTimeKind kind = DateTimeKind::Unspecified;
    if (scanner.Skip('Z')) {
        kind = DateTimeKind::Utc;
    } else if (const bool isEast = scanner.Skip('+'); isEast || scanner.Skip('-')) {
        kind = DateTimeKind::Local;
        // Time east of universal time is ahead of it, so its offset is subtracted: 12:00:00+02:00
        // is stored as 10:00:00.
        ticks += scanner.HoursAndMinutes() * (isEast ? -1 : 1);
    }

    // The range is tested after the offset, which can push a date out: 0001-01-01T00:00:00+01:00
    // falls before year 1 and gives none.
    if (!scanner.IsWholeAndValid() || !IsInRange(ticks)) return std::nullopt;
    return DateTime(ticks, kind);
}

DateTime DateTime::UtcNow() {
    if (Clock()) return Clock()();
    using Tick = chrono::duration<int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    const Tick sinceEpoch = chrono::duration_cast<Tick>(chrono::system_clock::now().time_since_epoch());
    // The system clock counts from 1970, which a default `sys_days` stands for, so the ticks from
    // year 1 up to that day are added.
    return DateTime(TicksOf(chrono::sys_days()) + sinceEpoch.count(), DateTimeKind::Utc);
}

void DateTime::SetClock(Delegate<DateTime()> clock) {
    Clock() = std::move(clock);
}

std::string DateTime::ToString() const {
    const chrono::year_month_day date = FIRST_DAY + chrono::days(_ticks / TimeSpan::TICKS_PER_DAY);
    const int64_t seconds = TimeOfDay().ticks / TimeSpan::TICKS_PER_SECOND;
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                                   unsigned(date.day()), seconds / 3600, seconds / 60 % 60, seconds % 60);

    if (const int64_t fraction = _ticks % TimeSpan::TICKS_PER_SECOND) {
        // Padding keeps the place of each digit: 2,500,000 ticks print as ".2500000" and are then
        // cut to ".25". A fraction of 0 prints no point at all.
        text += fmt::format(".{:0{}}", fraction, FRACTION_DIGITS);
        text.erase(text.find_last_not_of('0') + 1);
    }
    // Indexed by the value of `DateTimeKind`, so the order must match the enum. `TryParse` reads
    // each designator back as the same kind.
    constexpr const char* DESIGNATORS[] = {"", "Z", "+00:00"};
    return text + DESIGNATORS[static_cast<int>(_kind)];
}

}  // namespace Runtime
