#pragma once

#include "engine/math/Color.h"

namespace engine {

// A component whose colour an animation clip can drive (sprite renderers, images, text labels).
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual void SetAnimatedColor(Color color) = 0;
};

// A component whose picture an animation clip can switch, by index into the frames it holds.
class SpriteFrameTarget {
public:
    virtual ~SpriteFrameTarget() = default;
    virtual void SetAnimatedFrame(int frameIndex) = 0;
};

} // namespace engine
