#pragma once

#include "engine/platform/Screen.h"

namespace engine {

// The one orthographic camera, centred on the world origin. It shows the reference area at
// `unitsPerReferencePixel` world units per reference pixel: 1080 x 1920 reference pixels are 32.4 x 57.6
// units.
class Camera {
public:
    static constexpr float pixelsPerUnit = 33.33f; // reference pixels per world unit
    static constexpr float unitsPerReferencePixel = 1.0f / pixelsPerUnit;

    explicit Camera(const Screen& screen) : screen(&screen) {}

    Vector2 position; // world units, the centre of the view
    // Half the visible height, in world units.
    float OrthographicSize() const { return Screen::referenceSize.y * 0.5f * unitsPerReferencePixel; }

    Vector2 ReferenceToWorld(Vector2 reference) const {
        return position + (reference - Screen::referenceSize * 0.5f) * unitsPerReferencePixel;
    }
    Vector2 WorldToReference(Vector2 world) const {
        return (world - position) * pixelsPerUnit + Screen::referenceSize * 0.5f;
    }
    Vector2 ScreenToWorld(Vector2 screenPoint) const {
        return ReferenceToWorld(screen->ScreenToReference(screenPoint));
    }
    Vector2 WorldToScreen(Vector2 world) const { return screen->ReferenceToScreen(WorldToReference(world)); }
    const Screen& screenInfo() const { return *screen; }

private:
    const Screen* screen;
};

} // namespace engine
