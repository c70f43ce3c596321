#pragma once

#include "engine/core/Time.h"

namespace engine {

// The clock values of one frame of `seconds` real time at a time scale, as the frame loop hands them out.
inline Time FrameTime(float seconds, float timeScale = 1.0f) {
    Time time;
    time.unscaledDeltaTime = seconds;
    time.deltaTime = seconds * timeScale;
    time.timeScale = timeScale;
    return time;
}

} // namespace engine
