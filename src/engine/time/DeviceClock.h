#pragma once

#include "engine/time/DateTime.h"

#include <optional>

namespace engine {

// The device's wall clock. It follows the system clock unless a test sets it, which freezes it at that
// moment until it is advanced or handed back to the system clock.
class DeviceClock {
public:
    DateTime Now() const; // local time
    DateTime UtcNow() const;

    // Freezes the clock at `moment` (a local or unspecified moment is taken as local time).
    void Set(DateTime moment);
    // Moves the clock by `span`: a frozen clock stays frozen at the new moment; a running one keeps running
    // that far ahead of (or, for a negative span, behind) the system clock.
    void Advance(TimeSpan span);
    // Follows the system clock again, without any advance.
    void UseSystemClock();

private:
    std::optional<DateTime> frozenUtc;
    TimeSpan systemOffset;
};

} // namespace engine
