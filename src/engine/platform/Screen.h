#pragma once

#include "engine/math/Vector.h"

namespace engine {

// The window and the portrait viewport inside it. The game is laid out on a reference resolution; the
// viewport is the largest rectangle of that aspect centred in the window (the rest is letterbox). Screen
// coordinates are window pixels with y growing downward; reference coordinates are reference pixels with y
// growing upward from the viewport's lower-left corner.
class Screen {
public:
    static constexpr Vector2 referenceSize{1080.0f, 1920.0f};

    // window pixels
    void SetWindowSize(int width, int height);
    int WindowWidth() const { return windowWidth; }
    int WindowHeight() const { return windowHeight; }
    // The viewport in window pixels (x, y of its upper-left corner, y downward).
    Rect Viewport() const { return viewport; }
    // Window pixels per reference pixel.
    float Scale() const { return viewport.width / referenceSize.x; }

    Vector2 ScreenToReference(Vector2 screen) const;
    Vector2 ReferenceToScreen(Vector2 reference) const;
    bool InViewport(Vector2 screen) const;

    // The part of the reference area not covered by notches, in reference pixels; the whole area unless a
    // simulated inset is set (top, bottom, left, right in reference pixels).
    Rect SafeArea() const;
    void SimulateInsets(float top, float bottom, float left, float right);
    // Simulates the insets given by the environment variable COINMERGE_SAFE_INSETS as
    // "top,bottom,left,right" in reference pixels (a notch for a desktop run); a bad value is logged and
    // ignored.
    void SimulateInsetsFromEnvironment();

private:
    int windowWidth = static_cast<int>(referenceSize.x);
    int windowHeight = static_cast<int>(referenceSize.y);
    Rect viewport{0.0f, 0.0f, referenceSize.x, referenceSize.y};
    float insetTop = 0.0f;
    float insetBottom = 0.0f;
    float insetLeft = 0.0f;
    float insetRight = 0.0f;
};

} // namespace engine
