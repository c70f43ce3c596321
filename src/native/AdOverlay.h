#pragma once

#include "native/NativeContext.h"

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

#include <string>

namespace engine {
class Engine;
class GameObject;
class TextLabel;
} // namespace engine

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

// The native side's own screen over the game while one of its full-screen ads plays: a canvas above every
// other one on a root object "KovalinthAdOverlay" that survives scene loads, with a backdrop that takes the
// pointer, the ad's panel with its title and a countdown. Main thread.
class AdOverlay : public engine::Component {
public:
    static constexpr const char* objectName = "KovalinthAdOverlay";
    // Above every sorting layer the game uses, and over the GUI.
    static constexpr int sortingLayer = engine::Renderer::overOverlaysLayer;

    // The overlay of `engine`, made when there is none.
    static AdOverlay& For(engine::Engine& engine);
    // The overlay of `engine`, or nullptr.
    static AdOverlay* Find(engine::Engine& engine);

    void Apply(const AdOverlayCommand& command);
    const AdOverlayState& State() const { return state; }
    // The object that holds what is drawn; active while the overlay is up.
    engine::GameObject& Screen() const { return *screen; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();

    AdOverlayState state;
    engine::GameObject* screen = nullptr;
    engine::TextLabel* title = nullptr;
    engine::TextLabel* countdown = nullptr;
};

} // namespace native
