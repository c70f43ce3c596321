#pragma once

#include "engine/anim/AnimationTargets.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

#include <optional>
#include <vector>

namespace engine {

class Renderer;

// Draws a sprite in the world at its object's position, z rotation and lossy scale, with the sprite's pivot
// at the object's origin. Ordered by (sortingLayer, sortingOrder), then by hierarchy order. Under a canvas,
// whose local units are canvas pixels, a sprite of 1 pixel per unit shows at its pixel size.
class SpriteRenderer : public Component, public ColorTarget, public SpriteFrameTarget {
public:
    Sprite sprite;
    Color color = Color::White();
    // Pictures an animation switches between by index (SetAnimatedFrame).
    std::vector<Sprite> frames;
    // Local units; empty: the sprite's pixel size divided by its pixels per unit.
    std::optional<Vector2> size;
    // Mirror the picture about the object's origin.
    bool flipX = false;
    bool flipY = false;
    int sortingLayer = 0;
    int sortingOrder = 0;

    // The drawn size in local units.
    Vector2 Size() const;
    // The drawn rectangle in local units, around the pivot.
    Rect LocalBounds() const;

    void SetAnimatedColor(Color value) override { color = value; }
    // Shows `frames[frameIndex]`; an index outside the frames is logged and changes nothing.
    void SetAnimatedFrame(int frameIndex) override;

    void Draw(Renderer& renderer) const;
};

} // namespace engine
