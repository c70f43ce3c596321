#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// A length of time in ticks of 100 ns; negative spans point backwards.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t spanTicks) : ticks(spanTicks) {}

    // Rounded to the nearest tick; a value beyond the range of ticks (or NaN) raises `engine::Error`.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan FromTicks(std::int64_t spanTicks) { return TimeSpan(spanTicks); }

    constexpr std::int64_t Ticks() const { return ticks; }
    // components: whole days, then the hours (0-23), minutes, seconds and milliseconds left over;
    // each carries the sign of the span
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
    // the whole span in one unit, fractions included
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks = 0;
};

// Whether a date-time is in UTC, in the device's local time, or in neither.
enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of day: ticks of 100 ns since 0001-01-01 00:00 (proleptic Gregorian) and a kind.
// Comparisons and differences look at the ticks only, whatever the kinds. Valid from 0001-01-01 to
// 9999-12-31 23:59:59.9999999; a result outside that range raises `engine::Error`.
class DateTime {
public:
    constexpr DateTime() = default; // 0001-01-01 00:00, unspecified
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }

    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }

    int Year() const;
    int Month() const;       // 1-12
    int Day() const;         // 1-31
    int Hour() const;        // 0-23
    int Minute() const;      // 0-59
    int Second() const;      // 0-59
    int Millisecond() const; // 0-999
    engine::DayOfWeek DayOfWeek() const;
    DateTime Date() const; // midnight of the same day, same kind

    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t spanTicks) const { return Add(TimeSpan(spanTicks)); }
    DateTime AddMilliseconds(double milliseconds) const {
        return Add(TimeSpan::FromMilliseconds(milliseconds));
    }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks - other.ticks); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

    // Conversions through the system's time zone ($TZ honoured), clamped to Min/MaxValue. An unspecified
    // value counts as UTC for ToLocalTime and as local for ToUniversalTime.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // The packed 64-bit form: unspecified ticks as they are; UTC ticks with bit 62 set; local values as their
    // UTC ticks (plus 2^62 when negative) with bit 63 set.
    std::int64_t ToPacked() const;
    // Reads the packed form; a local value comes back in local time with the offset at that instant.
    // Ticks outside the valid range raise `engine::Error`.
    static DateTime FromPacked(std::int64_t packed);

    // "2024-03-05T14:07:09.1230000" followed by "Z" for UTC or the offset ("+01:00") for local time
    std::string ToString() const;

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

} // namespace engine
