#pragma once

#include <functional>

namespace engine {

// What a routine or task can wait for with `co_await`; the `Scheduler` resumes it when that has come.

// Resumes in the update phase of the next frame.
struct NextFrame {};

// Resumes in the first update phase by which `seconds` of scaled time have passed (counting the current
// frame's delta when the wait starts before the scheduler's update of that frame).
struct WaitSeconds {
    float seconds = 0.0f; // scaled
};

// As `WaitSeconds`, on unscaled time: it runs on while the time scale is 0.
struct WaitSecondsUnscaled {
    float seconds = 0.0f; // unscaled
};

// Resumes at the end of the current frame, after rendering.
struct EndOfFrame {};

// Goes on at once when `condition` holds, otherwise in the first update phase in which it holds.
struct WaitUntil {
    std::function<bool()> condition;
};

} // namespace engine
