/*
 * Gives the time from one of two sources: a held UTC moment if there is one, otherwise the system
 * clock plus an offset. Set and UseSystemClock both zero the offset, so an earlier advance doesn't
 * carry over into the new mode.
 */
#include "engine/time/DeviceClock.h"

#include <chrono>

namespace engine {

namespace {

DateTime SystemUtcNow() {
    // 1970-01-01 in ticks since 0001-01-01
    constexpr std::int64_t unixEpochTicks = 621'355'968'000'000'000;
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 ns, ten million to the second; the cast drops anything finer.
    auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        sinceEpoch);
    return DateTime(unixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

} // namespace

DateTime DeviceClock::UtcNow() const {
    return frozenUtc ? *frozenUtc : SystemUtcNow().Add(systemOffset);
}

DateTime DeviceClock::Now() const {
    return UtcNow().ToLocalTime();
}

void DeviceClock::Set(DateTime moment) {
    frozenUtc = moment.ToUniversalTime();
    systemOffset = TimeSpan();
}

void DeviceClock::Advance(TimeSpan span) {
    if (frozenUtc)
        frozenUtc = frozenUtc->Add(span);
    else
        systemOffset += span;
}

void DeviceClock::UseSystemClock() {
    frozenUtc.reset();
    systemOffset = TimeSpan();
}

} // namespace engine
