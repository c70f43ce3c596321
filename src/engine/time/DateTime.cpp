/*
 * Does calendar and clock arithmetic on one 64-bit count of 100 ns ticks. Both constructors that
 * take values refuse those outside years 1 to 9999, so the stored ticks are never negative and the
 * fields follow from plain division and remainder. Conversions between local time and UTC, the
 * packed form of local values and their printed offset all ask the C library for the zone's
 * offset, in seconds, through the same few helpers. Those results therefore depend on the zone set
 * when they are called.
 */
#include "engine/time/DateTime.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

namespace chrono = std::chrono;

// The day of tick 0. The chrono library counts days from 1970, so dates are shifted by this on the
// way in and out.
constexpr chrono::sys_days firstDay = chrono::sys_days{chrono::year{1} / chrono::January / 1};
// 719,162 days of 86,400 seconds.
constexpr std::int64_t unixEpochSeconds = 62'135'596'800; // seconds from 0001-01-01 to 1970-01-01
// `MaxTicks` is about 3.16e18 and 2^62 about 4.61e18, so valid ticks leave bits 62 and 63 free to
// carry the kind.
constexpr std::int64_t bit62 = std::int64_t{1} << 62;
constexpr std::uint64_t bit63 = std::uint64_t{1} << 63;

// Halves round away from zero; 1.5 milliseconds give 15,000 ticks. The range is tested before the
// cast, which is undefined for a double that does not fit. The upper bound is exclusive because
// 2^63 itself is one too many.
TimeSpan FromUnits(double value, std::int64_t ticksPerUnit, const char* unit) {
    double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 as a double; NaN fails both tests
    if (!(ticks >= -9223372036854775808.0 && ticks < 9223372036854775808.0))
        throw Error("TimeSpan: " + std::to_string(value) + " " + unit + " is beyond the range of ticks");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

chrono::year_month_day CivilDate(std::int64_t ticks) {
    return chrono::year_month_day{firstDay + chrono::days{ticks / TimeSpan::TicksPerDay}};
}

// seconds east of UTC at the given UTC instant (seconds since 1970-01-01 UTC), from the system's zone
std::int64_t OffsetSecondsAtUtc(std::int64_t unixSeconds) {
    tzset(); // picks up a changed $TZ; localtime_r alone need not
    std::time_t instant = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    // An instant the C library cannot convert is treated as having no offset, like UTC.
    if (localtime_r(&instant, &parts) == nullptr)
        return 0;
    return parts.tm_gmtoff;
}

// seconds east of UTC in force at a local wall-clock time (seconds since 1970-01-01, local); a time that
// falls into a gap or overlap of a clock change takes the offset found from the first guess
std::int64_t OffsetSecondsAtLocal(std::int64_t localUnixSeconds) {
    // The first lookup reads the local time as if it were UTC, which can land on the wrong side of
    // a clock change; the second corrects it. Where the offset goes from +1 h to +2 h at 01:00
    // UTC, local 01:30 that day first gives +2 h; 01:30 less 2 h is 23:30 UTC the day before,
    // which gives the right +1 h.
    std::int64_t guess = OffsetSecondsAtUtc(localUnixSeconds);
    return OffsetSecondsAtUtc(localUnixSeconds - guess);
}

std::int64_t UnixSeconds(std::int64_t ticks) {
    // Drops the fraction of a second. Callers pass ticks that are not negative, so the division
    // rounds down; tick 0 gives -62,135,596,800.
    return ticks / TimeSpan::TicksPerSecond - unixEpochSeconds;
}

std::int64_t OffsetTicksAtLocal(std::int64_t localTicks) {
    return OffsetSecondsAtLocal(UnixSeconds(localTicks)) * TimeSpan::TicksPerSecond;
}

std::int64_t OffsetTicksAtUtc(std::int64_t utcTicks) {
    return OffsetSecondsAtUtc(UnixSeconds(utcTicks)) * TimeSpan::TicksPerSecond;
}

std::int64_t Clamp(std::int64_t ticks) {
    // A zone shift near either end of the range can step over it, and the `DateTime` constructor
    // would throw on the result.
    return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks);
}

} // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay, "days");
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour, "hours");
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute, "minutes");
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond, "seconds");
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond, "milliseconds");
}

DateTime::DateTime(std::int64_t dateTicks, DateTimeKind dateKind) : ticks(dateTicks), kind(dateKind) {
    if (ticks < 0 || ticks > MaxTicks)
        throw Error("DateTime: " + std::to_string(ticks) + " ticks lie outside 0001-01-01 to 9999-12-31");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind dateKind)
    : kind(dateKind) {
    chrono::year_month_day date{chrono::year{year}, chrono::month{static_cast<unsigned>(month)},
                                chrono::day{static_cast<unsigned>(day)}};
    // `date.ok()` knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does not. Hour
    // 24 and a leap second written as 60 are refused too.
    bool valid = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && date.ok() &&
                 hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
                 millisecond >= 0 && millisecond < 1000;
    if (!valid) {
        char text[96];
        std::snprintf(text, sizeof text, "DateTime: %d-%d-%d %d:%d:%d.%d is not a valid date and time", year,
                      month, day, hour, minute, second, millisecond);
        throw Error(text);
    }
    // The tick constants are 64-bit, so each product is as well. 0001-01-02 01:00 is one day and
    // one hour: 864,000,000,000 + 36,000,000,000 = 900,000,000,000 ticks.
    ticks = (chrono::sys_days{date} - firstDay).count() * TimeSpan::TicksPerDay +
            hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
            second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(ticks).day()));
}
int DateTime::Hour() const {
    // Tick 0 is a midnight, so the remainder of the whole hours since then is the hour of the day:
    // 25 hours give 1. The smaller units work the same way.
    return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000);
}

// Tick 0 gives (0 + 1) % 7 = 1, Monday; six days later 7 % 7 = 0, Sunday, matching the order of
// the enum.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday
    return static_cast<engine::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks - ticks % TimeSpan::TicksPerDay, kind);
}

DateTime DateTime::Add(TimeSpan span) const {
    std::int64_t result = 0;
    // The sum is checked for 64-bit overflow first, as a large span could wrap round to a value
    // that looks valid.
    if (__builtin_add_overflow(ticks, span.Ticks(), &result) || result < 0 || result > MaxTicks)
        throw Error("DateTime: " + ToString() + " plus " + std::to_string(span.Ticks()) +
                    " ticks lies outside 0001-01-01 to 9999-12-31");
    return DateTime(result, kind);
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local)
        return *this;
    // The sum cannot overflow: `MaxTicks` leaves far more room than a zone offset needs.
    return DateTime(Clamp(ticks + OffsetTicksAtUtc(ticks)), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc)
        return *this;
    return DateTime(Clamp(ticks - OffsetTicksAtLocal(ticks)), DateTimeKind::Utc);
}

std::int64_t DateTime::ToPacked() const {
    switch (kind) {
    case DateTimeKind::Unspecified:
        return ticks;
    case DateTimeKind::Utc:
        return ticks | bit62;
    case DateTimeKind::Local:
        break;
    }
    // Not clamped, unlike `ToUniversalTime`, so that a local time near the start of the range can
    // be read back unchanged.
    std::int64_t utcTicks = ticks - OffsetTicksAtLocal(ticks);
    if (utcTicks < 0)
        utcTicks += bit62;
    // With bit 63 set, every packed local value is negative as a signed number.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | bit63);
}

DateTime DateTime::FromPacked(std::int64_t packed) {
    auto bits = static_cast<std::uint64_t>(packed);
    std::int64_t packedTicks = packed & (bit62 - 1);
    // Without bit 63 the ticks are taken as they are, and the constructor checks their range.
    if ((bits & bit63) == 0)
        return DateTime(packedTicks, (bits & bit62) ? DateTimeKind::Utc : DateTimeKind::Unspecified);

    // UTC ticks stored with 2^62 added were negative: the instant lies just before 0001-01-01 UTC
    if (packedTicks > bit62 - TimeSpan::TicksPerDay)
        packedTicks -= bit62;
    // The offset is looked up at the nearest valid instant but added to the unclamped ticks:
    // -36,000,000,000 at +01:00 comes back as 0.
    std::int64_t localTicks = packedTicks + OffsetTicksAtUtc(Clamp(packedTicks));
    if (localTicks < 0 || localTicks > MaxTicks)
        throw Error("DateTime: the packed local value " + std::to_string(packed) +
                    " lies outside 0001-01-01 to 9999-12-31");
    return DateTime(localTicks, DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    char text[48];
    int length =
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", Year(), Month(), Day(),
                      Hour(), Minute(), Second(), static_cast<long long>(ticks % TimeSpan::TicksPerSecond));
    std::string result(text, static_cast<size_t>(length));
    if (kind == DateTimeKind::Utc) {
        result += 'Z';
    } else if (kind == DateTimeKind::Local) {
        // Whole minutes only; the seconds some historical offsets have are dropped.
        std::int64_t offsetMinutes = OffsetTicksAtLocal(ticks) / TimeSpan::TicksPerMinute;
        // The sign is printed apart from the size, as both parts of a negative number would carry
        // it: -210 minutes become "-03:30".
        std::int64_t size = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        std::snprintf(text, sizeof text, "%c%02lld:%02lld", offsetMinutes < 0 ? '-' : '+',
                      static_cast<long long>(size / 60), static_cast<long long>(size % 60));
        result += text;
    }
    return result;
}

} // namespace engine
