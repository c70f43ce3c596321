#pragma once

#include "engine/anim/AnimationTargets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

namespace engine {

// A UI picture: a sprite (or, without one, a plain rectangle) tinted with the graphic's colour and drawn into
// the rectangle as a whole (Simple), as a 9-slice whose borders keep their size (Sliced), or partly (Filled).
class Image : public Graphic, public ColorTarget {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };
    // Where the filled part starts: Start is the left (horizontal) or bottom (vertical) edge, End the
    // opposite.
    enum class FillOrigin { Start, End };

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    // Fraction shown of a Filled image, 0 to 1 (clamped).
    float fillAmount = 1.0f;
    // Simple and Filled: fit the sprite's aspect inside the rectangle, placed by the rectangle's pivot.
    bool preserveAspect = false;

    void SetAnimatedColor(Color value) override { color = value; }
    void Draw(Renderer& renderer) override;
    // A whole opaque picture (or plain rectangle) at full alpha, upright over the whole viewport.
    bool HidesTheViewport(const Renderer& renderer) const override;

private:
    // The rectangle the picture fills, in local units.
    Rect DrawnRect() const;
    void DrawSliced(Renderer& renderer, Rect rect) const;
};

} // namespace engine
