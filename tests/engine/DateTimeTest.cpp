/*
 * Pins down the calendar arithmetic, time spans, packed 64-bit form, zone conversion and log text
 * of DateTime, and the clock built on it. Values are compared by ticks of 100 ns, and equality
 * ignores the kind, so tests that care about the kind check it separately. Tests that depend on
 * local time use a fixture that puts the whole process into a fixed zone, Berlin unless the test
 * switches, and puts the old zone back afterwards. Because that zone is process-wide state, these
 * tests must not run in parallel threads of one process.
 */
#include "engine/time/DateTime.h"
#include "engine/core/Error.h"
#include "engine/time/DeviceClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>

using namespace engine;

namespace {

// Marks a packed value as UTC. The largest tick count, about 3.16e18, lies below 2^62 (about
// 4.61e18), so this bit never collides with the ticks.
constexpr std::int64_t bit62 = std::int64_t{1} << 62;
// POSIX zone rules count the offset westwards, so "CET-1" is one hour ahead of UTC. Spelling out
// the rules keeps the tests independent of the machine's zone database.
constexpr const char* berlin = "CET-1CEST,M3.5.0,M10.5.0/3"; // +1, summer +2 from the last Sunday of March
constexpr const char* newYork = "EST5EDT,M3.2.0,M11.1.0";    // -5, summer -4

// Runs a test in a given time zone and restores the process's zone afterwards.
class DateTimeZone : public ::testing::Test {
protected:
    void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        // The C library may keep using the zone it read earlier until tzset reads TZ again.
        tzset();
    }
    void SetUp() override {
        // The value is copied into a string before UseZone runs, since setenv may invalidate the
        // pointer that getenv returned.
        if (const char* old = std::getenv("TZ"))
            previous = old;
        UseZone(berlin);
    }
    void TearDown() override {
        // An unset TZ is not the same as an empty one, so the variable is removed again when it
        // was absent before the test.
        if (previous)
            setenv("TZ", previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous;
};

} // namespace

TEST(DateTime, CountsTicksFromTheFirstDayOfYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // 719,162 days lie between year one and 1970, and each has 864,000,000,000 ticks.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    // 999 ms are 9,990,000 ticks; 9,999 more reach 9,999,999, the last tick of the last second of
    // year 9999.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999), DateTime::MaxValue());
}

TEST(DateTime, SplitsIntoTheComponentsItWasMadeFrom) {
    DateTime moment(2024, 2, 29, 13, 45, 30, 250, DateTimeKind::Local);
    EXPECT_EQ(moment.Year(), 2024);
    EXPECT_EQ(moment.Month(), 2);
    EXPECT_EQ(moment.Day(), 29);
    EXPECT_EQ(moment.Hour(), 13);
    EXPECT_EQ(moment.Minute(), 45);
    EXPECT_EQ(moment.Second(), 30);
    EXPECT_EQ(moment.Millisecond(), 250);
    EXPECT_EQ(moment.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(moment.Kind(), DateTimeKind::Local);
    EXPECT_EQ(moment.Date().Ticks(), DateTime(2024, 2, 29).Ticks());
    EXPECT_EQ(moment.Date().Kind(), DateTimeKind::Local);
    // Tick 0 falls on a Monday, which anchors the weekday of every later day.
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), DayOfWeek::Monday);

    DateTime last = DateTime::MaxValue();
    EXPECT_EQ(last.Year(), 9999);
    EXPECT_EQ(last.Month(), 12);
    EXPECT_EQ(last.Day(), 31);
    EXPECT_EQ(last.Millisecond(), 999);
}

TEST(DateTime, RejectsComponentsOutsideTheCalendar) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
    };
    // Each row breaks a single component, so a throw can be traced to one check. Hour 24 and
    // second 60 are refused as well, which leaves no room for an end-of-day 24:00 or a leap
    // second.
    for (Case c :
         {Case{2023, 2, 29, 0, 0, 0, 0}, Case{2024, 13, 1, 0, 0, 0, 0}, Case{2024, 0, 1, 0, 0, 0, 0},
          Case{2024, 4, 31, 0, 0, 0, 0}, Case{2024, 1, 0, 0, 0, 0, 0}, Case{0, 1, 1, 0, 0, 0, 0},
          Case{10000, 1, 1, 0, 0, 0, 0}, Case{2024, 1, 1, 24, 0, 0, 0}, Case{2024, 1, 1, 0, 60, 0, 0},
          Case{2024, 1, 1, 0, 0, 60, 0}, Case{2024, 1, 1, 0, 0, 0, 1000}, Case{2024, 1, 1, -1, 0, 0, 0}})
        EXPECT_THROW(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond), Error)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
            << c.second;
    // The tick constructor takes 0 to MaxTicks inclusive; these are the nearest values on either
    // side.
    EXPECT_THROW(DateTime(-1), Error);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), Error);
}

TEST(DateTime, AddsAndSubtractsAcrossMonthsAndYears) {
    DateTime newYearsEve(2023, 12, 31, 23, 59, 30, 0, DateTimeKind::Local);
    // 23:59:30 plus 90.5 s crosses minute, day, month and year at once and lands on 00:01:00.500.
    DateTime later = newYearsEve.AddSeconds(90.5);
    EXPECT_EQ(later.Year(), 2024);
    EXPECT_EQ(later.Month(), 1);
    EXPECT_EQ(later.Day(), 1);
    EXPECT_EQ(later.Minute(), 1);
    EXPECT_EQ(later.Millisecond(), 500);
    EXPECT_EQ(later.Kind(), DateTimeKind::Local);
    EXPECT_DOUBLE_EQ((later - newYearsEve).TotalSeconds(), 90.5);
    EXPECT_DOUBLE_EQ((newYearsEve - later).TotalSeconds(), -90.5);

    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1).Day(), 29);
    EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1).Month(), 3);
    EXPECT_EQ(DateTime(2024, 3, 1).AddHours(-1), DateTime(2024, 2, 29, 23));
    EXPECT_EQ(DateTime(2024, 3, 1).AddMinutes(30) - TimeSpan::FromMinutes(30), DateTime(2024, 3, 1));
    EXPECT_EQ(DateTime(2024, 3, 1).AddMilliseconds(1500).Second(), 1);
    // The leap day of 2024 is already past on 1 March, so 365 days reach 1 March 2025 and the
    // 366th gives 2 March.
    EXPECT_EQ(DateTime(2024, 3, 1) + TimeSpan::FromDays(366), DateTime(2025, 3, 2));

    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), Error);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), Error);
    // INT64_MIN has no positive counterpart in 64 bits, so a range check that negates its argument
    // would overflow here.
    EXPECT_THROW(DateTime::MinValue().AddTicks(INT64_MIN), Error);
}

// A UTC noon and a local noon are equal here although they may be different instants. Convert both
// to one kind before comparing them as moments.
TEST(DateTime, ComparesTicksWhateverTheKind) {
    DateTime utc(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    DateTime local(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, local.AddTicks(1));
    EXPECT_GT(utc, DateTime(2024, 5, 1, 11, 59, 59, 999));
}

TEST(TimeSpan, GivesComponentsAndTotals) {
    // The components are what remains after the larger units are taken out, while the totals
    // express the whole span: Hours() is 1, but TotalHours() is about 25.02.
    TimeSpan span = TimeSpan::FromSeconds(90061.5); // 1 d 1 h 1 min 1.5 s
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 1);
    EXPECT_EQ(span.Seconds(), 1);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 90061.5);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 90061.5 / 60);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 90061.5 / 3600);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 90061.5 / 86400);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 90061500.0);

    TimeSpan back = -span;
    // Components of a negative span truncate towards zero and each carries the sign. Rounding down
    // would give -2 days here.
    EXPECT_EQ(back.Days(), -1);
    EXPECT_EQ(back.Seconds(), -1);
    EXPECT_EQ(back.Milliseconds(), -500);

    EXPECT_EQ(TimeSpan::FromMinutes(10) + TimeSpan::FromSeconds(30), TimeSpan::FromSeconds(630));
    EXPECT_EQ(TimeSpan::FromHours(1) - TimeSpan::FromMinutes(60), TimeSpan());
    EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan::FromHours(12));
    // One millisecond has 10,000 ticks, so this is half a tick, which plain truncation would turn
    // into 0.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1) << "rounded to the nearest tick";
    EXPECT_LT(TimeSpan::FromSeconds(59.9), TimeSpan::FromMinutes(1));
    // NaN compares false with both limits, and converting it to an integer is undefined, so it has
    // to be caught before the conversion. 1e15 days would be 8.64e26 ticks, far beyond 64 bits.
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), Error);
    EXPECT_THROW(TimeSpan::FromDays(1e15), Error);
}

TEST(DateTime, PacksUnspecifiedAndUtcValuesWithTheirKindBits) {
    DateTime unspecified(2024, 5, 1, 12, 0, 0, 0);
    // The unspecified kind has no bits set, so its packed form is the bare tick count.
    EXPECT_EQ(unspecified.ToPacked(), unspecified.Ticks());
    DateTime utc(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToPacked(), utc.Ticks() | bit62);

    for (DateTime value : {unspecified, utc, DateTime(), DateTime(DateTime::MaxTicks, DateTimeKind::Utc)}) {
        DateTime read = DateTime::FromPacked(value.ToPacked());
        EXPECT_EQ(read.Ticks(), value.Ticks());
        EXPECT_EQ(read.Kind(), value.Kind());
    }
    // MaxTicks + 1 still fits below bit 62, so the kind bits stay intact and only a range check on
    // the ticks can refuse it. The next line does the same with the UTC bit set.
    EXPECT_THROW(DateTime::FromPacked(DateTime::MaxTicks + 1), Error);
    EXPECT_THROW(DateTime::FromPacked((DateTime::MaxTicks + 1) | bit62), Error);
}

TEST_F(DateTimeZone, PacksALocalValueAsItsUtcTicksWithTheTopBitSet) {
    DateTime summer(2024, 7, 1, 12, 0, 0, 0, DateTimeKind::Local);
    DateTime winter(2024, 1, 15, 12, 0, 0, 0, DateTimeKind::Local);
    std::uint64_t top = std::uint64_t{1} << 63;
    // Noon in Berlin is 10:00 UTC in July and 11:00 UTC in January, so two hours come off the
    // summer value and one off the winter value. The sums are done unsigned because the top bit is
    // the sign bit of the packed number.
    EXPECT_EQ(static_cast<std::uint64_t>(summer.ToPacked()),
              static_cast<std::uint64_t>(summer.Ticks() - TimeSpan::TicksPerHour * 2) | top);
    EXPECT_EQ(static_cast<std::uint64_t>(winter.ToPacked()),
              static_cast<std::uint64_t>(winter.Ticks() - TimeSpan::TicksPerHour) | top);
    EXPECT_LT(summer.ToPacked(), 0) << "stored as a negative number";

    // The spring values lie on either side of the skipped hour from 02:00 to 03:00. The autumn
    // value lies after the hour that occurs twice, where a local time has two UTC readings. The
    // largest tick checks that the way back does not run past the maximum.
    for (DateTime value : {summer, winter, DateTime(2024, 3, 31, 1, 59, 59, 999, DateTimeKind::Local),
                           DateTime(2024, 3, 31, 3, 0, 0, 0, DateTimeKind::Local),
                           DateTime(2024, 10, 27, 4, 0, 0, 0, DateTimeKind::Local),
                           DateTime(DateTime::MaxTicks, DateTimeKind::Local)}) {
        DateTime read = DateTime::FromPacked(value.ToPacked());
        EXPECT_EQ(read.Ticks(), value.Ticks()) << value.ToString();
        EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    }
}

TEST_F(DateTimeZone, PacksTheFirstLocalMomentsByWrappingTheirNegativeUtcTicks) {
    DateTime first(0, DateTimeKind::Local);
    std::int64_t packed = first.ToPacked();
    // Local tick 0 in Berlin is UTC tick -36,000,000,000. Only 62 bits hold ticks, so the negative
    // count appears as 2^62 minus one hour. That is above MaxTicks, so the reader must take it as
    // a wrapped negative before adding the offset, which brings it back to 0.
    EXPECT_EQ(packed & (bit62 - 1), bit62 - TimeSpan::TicksPerHour) << "one hour before year one, plus 2^62";
    EXPECT_LT(packed, 0);
    DateTime read = DateTime::FromPacked(packed);
    EXPECT_EQ(read.Ticks(), 0);
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeZone, ReadsALocalValueBackWithTheOffsetOfTheZoneInForce) {
    std::int64_t packed = DateTime(2024, 7, 1, 12, 0, 0, 0, DateTimeKind::Local).ToPacked();
    UseZone(newYork);
    DateTime read = DateTime::FromPacked(packed);
    // 12:00 in Berlin was stored as 10:00 UTC, and New York is four hours behind UTC in July. The
    // instant survives the change of zone, the wall-clock time does not.
    EXPECT_EQ(read, DateTime(2024, 7, 1, 6, 0, 0, 0)) << read.ToString();
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeZone, ConvertsBetweenLocalAndUtcAcrossClockChanges) {
    struct Case {
        DateTime utc;
        DateTime local;
    };
    // The third and fourth rows are one second apart in UTC, yet local time jumps from 01:59:59 to
    // 03:00:00. The last row crosses into the next year.
    for (Case c : {Case{DateTime(2024, 1, 15, 11, 0, 0), DateTime(2024, 1, 15, 12, 0, 0)},
                   Case{DateTime(2024, 7, 1, 10, 0, 0), DateTime(2024, 7, 1, 12, 0, 0)},
                   Case{DateTime(2024, 3, 31, 0, 59, 59), DateTime(2024, 3, 31, 1, 59, 59)},
                   Case{DateTime(2024, 3, 31, 1, 0, 0), DateTime(2024, 3, 31, 3, 0, 0)},
                   Case{DateTime(2024, 12, 31, 23, 30, 0), DateTime(2025, 1, 1, 0, 30, 0)}}) {
        DateTime utc(c.utc.Ticks(), DateTimeKind::Utc);
        DateTime local = utc.ToLocalTime();
        EXPECT_EQ(local, c.local) << local.ToString();
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        DateTime back = local.ToUniversalTime();
        EXPECT_EQ(back, c.utc) << back.ToString();
        EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    }
    DateTime unspecified(2024, 1, 15, 11, 0, 0);
    // An unspecified value is read as whatever the conversion starts from, so the same 11:00 moves
    // forward to 12:00 or back to 10:00. Applying both conversions in turn to unmarked values
    // would hide a wrong kind.
    EXPECT_EQ(unspecified.ToLocalTime(), DateTime(2024, 1, 15, 12, 0, 0)) << "taken as UTC";
    EXPECT_EQ(unspecified.ToUniversalTime(), DateTime(2024, 1, 15, 10, 0, 0)) << "taken as local";

    UseZone(newYork);
    EXPECT_EQ(DateTime(2024, 1, 15, 8, 0, 0, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2024, 1, 15, 13));
    // Five hours before tick 0 cannot be represented, so the result stops at the minimum instead
    // of throwing as the Add methods do.
    EXPECT_EQ(DateTime(0, DateTimeKind::Utc).ToLocalTime(), DateTime::MinValue()) << "clamped";
    EXPECT_EQ(DateTime(0, DateTimeKind::Local).ToUniversalTime(), DateTime(0).AddHours(5));
}

TEST_F(DateTimeZone, WritesAnIsoLikeTextForLogs) {
    // Seven fraction digits show single ticks. The suffix tells the kind: Z for UTC, the zone's
    // offset at that date for local, and nothing for unspecified.
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9, 123, DateTimeKind::Utc).ToString(),
              "2024-03-05T14:07:09.1230000Z");
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9, 123, DateTimeKind::Local).ToString(),
              "2024-03-05T14:07:09.1230000+01:00");
    EXPECT_EQ(DateTime(2024, 7, 5, 4, 0, 0, 0, DateTimeKind::Local).ToString(),
              "2024-07-05T04:00:00.0000000+02:00");
    EXPECT_EQ(DateTime(1, 1, 1).ToString(), "0001-01-01T00:00:00.0000000");
    UseZone(newYork);
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9, 0, DateTimeKind::Local).ToString(),
              "2024-03-05T14:07:09.0000000-05:00");
}

TEST_F(DateTimeZone, TheDeviceClockCanBeFrozenMovedAndReleased) {
    DeviceClock clock;
    DateTime before = clock.UtcNow();
    EXPECT_EQ(before.Kind(), DateTimeKind::Utc);
    EXPECT_LT((clock.UtcNow() - DateTime(2020, 1, 1)).TotalDays(), 365.0 * 100) << "follows the system clock";

    DateTime moment(2024, 1, 15, 12, 0, 0, 0, DateTimeKind::Local);
    clock.Set(moment);
    EXPECT_EQ(clock.Now(), moment);
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
    // The clock was set with a local time, and Berlin is one hour ahead of UTC in January.
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 1, 15, 11));
    clock.Advance(TimeSpan::FromMinutes(10) + TimeSpan::FromSeconds(30));
    EXPECT_EQ(clock.Now(), DateTime(2024, 1, 15, 12, 10, 30));
    EXPECT_EQ(clock.Now(), clock.Now()) << "frozen";

    clock.UseSystemClock();
    // On the running clock Advance adds a shift instead of moving a frozen moment. The upper
    // limits of 2.1 and 0.1 days leave room for the time the test itself takes.
    clock.Advance(TimeSpan::FromDays(2));
    EXPECT_GE((clock.UtcNow() - before).TotalDays(), 2.0);
    EXPECT_LT((clock.UtcNow() - before).TotalDays(), 2.1);
    // Going back to the system clock also drops the two-day shift.
    clock.UseSystemClock();
    EXPECT_LT((clock.UtcNow() - before).TotalDays(), 0.1);
}
