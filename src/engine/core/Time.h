#pragma once

namespace engine {

// Clock values of the frame loop. Scaled values follow `timeScale`; unscaled ones follow the real frame
// delta.
struct Time {
    float deltaTime = 0.0f;         // seconds, scaled, of the current frame
    float unscaledDeltaTime = 0.0f; // seconds, unscaled, of the current frame
    double time = 0.0;              // seconds, scaled, since start
    double unscaledTime = 0.0;      // seconds, unscaled, since start
    float timeScale = 1.0f;         // 0 pauses scaled time
    float fixedDeltaTime = 0.02f;   // seconds, scaled, of one physics step
    long frameCount = 0;            // frames completed before the current one
    int targetFrameRate = 60;       // frames per second a windowed run is limited to
};

} // namespace engine
