/*
 * Fits the reference area into the window and converts points between the two. SetWindowSize
 * derives the viewport, and the conversions and the hit test read it, so they follow the latest
 * window size. The insets are held apart from it, in reference pixels, and affect only SafeArea.
 */
#include "engine/platform/Screen.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <string_view>

namespace engine {

void Screen::SetWindowSize(int width, int height) {
    // At least one pixel each way keeps the scale above zero, since ScreenToReference divides by
    // it.
    windowWidth = std::max(width, 1);
    windowHeight = std::max(height, 1);
    // The smaller ratio makes both sides fit. A 1920x1080 window gives min(1.78, 0.5625) = 0.5625,
    // so a 607.5x1080 viewport starting at x = 656.25.
    float scale = std::min(windowWidth / referenceSize.x, windowHeight / referenceSize.y);
    float w = referenceSize.x * scale;
    float h = referenceSize.y * scale;
    viewport = {(windowWidth - w) * 0.5f, (windowHeight - h) * 0.5f, w, h};
}

Vector2 Screen::ScreenToReference(Vector2 screen) const {
    float scale = Scale();
    // The subtraction from the reference height flips y: in that 1920x1080 window, screen y 1080
    // gives 1920 - 1080 / 0.5625 = 0, the bottom.
    return {(screen.x - viewport.x) / scale, referenceSize.y - (screen.y - viewport.y) / scale};
}

Vector2 Screen::ReferenceToScreen(Vector2 reference) const {
    float scale = Scale();
    return {viewport.x + reference.x * scale, viewport.y + (referenceSize.y - reference.y) * scale};
}

bool Screen::InViewport(Vector2 screen) const {
    return screen.x >= viewport.x && screen.y >= viewport.y && screen.x < viewport.x + viewport.width &&
           screen.y < viewport.y + viewport.height;
}

Rect Screen::SafeArea() const {
    return {insetLeft, insetBottom, referenceSize.x - insetLeft - insetRight,
            referenceSize.y - insetTop - insetBottom};
}

void Screen::SimulateInsets(float top, float bottom, float left, float right) {
    insetTop = std::max(top, 0.0f);
    insetBottom = std::max(bottom, 0.0f);
    insetLeft = std::max(left, 0.0f);
    insetRight = std::max(right, 0.0f);
}

void Screen::SimulateInsetsFromEnvironment() {
    const char* text = std::getenv("COINMERGE_SAFE_INSETS");
    if (!text)
        return;
    std::string_view rest(text);
    std::array<float, 4> insets{};
    for (size_t i = 0; i < insets.size(); ++i) {
        auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), insets[i]);
        bool last = i + 1 == insets.size();
        size_t used = static_cast<size_t>(end - rest.data());
        // The first three numbers must be followed by a comma and the fourth by the end of the
        // text, so "80,40,0" and "80,40,0,0,5" are both refused.
        bool separated = last ? used == rest.size() : used < rest.size() && rest[used] == ',';
        if (error != std::errc() || !separated) {
            Log::Warning("Screen: ignoring COINMERGE_SAFE_INSETS=\"{}\": expected top,bottom,left,right in "
                         "reference pixels",
                         text);
            return;
        }
        rest.remove_prefix(last ? used : used + 1);
    }
    // Reached only when all four numbers parsed, so a bad value leaves the earlier insets as they
    // were.
    SimulateInsets(insets[0], insets[1], insets[2], insets[3]);
}

} // namespace engine
