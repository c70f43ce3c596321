#pragma once

#include "native/NativeContext.h"

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Engine;
}

namespace native {

// What the screen of a playing full-screen ad shows, worked out without drawing: whether it is up, its
// title and the seconds left of the ad.
class AdOverlayState {
public:
    void Apply(const AdOverlayCommand& command);
    // Counts down by `seconds` of unscaled time.
    void Advance(double seconds);

    bool Visible() const { return visible; }
    const std::string& Title() const { return title; }
    // Whole seconds left, rounded up; 0 once the time is up (the ad closes when the native side says so).
    int SecondsLeft() const;
    // "Closes in 3" while time is left, "Closing" after.
    std::string CountdownText() const;

private:
    bool visible = false;
    std::string title;
    double remaining = 0.0; // seconds, unscaled
};

// The native side's own screen over the game while one of its full-screen ads plays: an overlay with the
// ad's title and a countdown, on a root object "KovalinthAdOverlay" that survives scene loads. Main thread.
class AdOverlay : public engine::Component {
public:
    static constexpr const char* objectName = "KovalinthAdOverlay";

    // The overlay of `engine`, made when there is none.
    static AdOverlay& For(engine::Engine& engine);
    // The overlay of `engine`, or nullptr.
    static AdOverlay* Find(engine::Engine& engine);

    void Apply(const AdOverlayCommand& command) { state.Apply(command); }
    const AdOverlayState& State() const { return state; }

protected:
    void Update() override;

private:
    AdOverlayState state;
};

} // namespace native
