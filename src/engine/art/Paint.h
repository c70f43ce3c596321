#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <vector>

namespace engine {

// One colour of a gradient at `offset` (0 at the gradient's start, 1 at its end).
struct GradientStop {
    float offset = 0.0f;
    Color colour;
};

// What fills a shape: one colour, or a linear or radial gradient laid out in canvas pixels.
// Colours are straight (not premultiplied); gradients blend premultiplied, so a stop fading to
// transparent keeps its hue, and clamp to their end colours beyond the ends.
class Paint {
public:
    Paint(Color colour); // NOLINT(google-explicit-constructor): a colour is a paint
    static Paint Linear(Vector2 from, Vector2 to, std::vector<GradientStop> stops);
    static Paint Linear(Vector2 from, Vector2 to, Color fromColour, Color toColour);
    static Paint Radial(Vector2 centre, float radius, std::vector<GradientStop> stops);
    static Paint Radial(Vector2 centre, float radius, Color innerColour, Color outerColour);

    // Premultiplied colour at a canvas point.
    Color PremultipliedAt(Vector2 point) const;
    // The same paint with every colour's alpha multiplied by `opacity`.
    Paint Faded(float opacity) const;

private:
    enum class Kind { Solid, Linear, Radial };
    Paint(Kind paintKind, Vector2 paintFrom, Vector2 paintTo, std::vector<GradientStop> gradientStops);

    Color Sample(float t) const;

    Kind kind = Kind::Solid;
    Vector2 from;
    Vector2 to;                      // linear: the end point; radial: (radius, 0)
    std::vector<GradientStop> stops; // premultiplied, sorted by offset
    Color solid;                     // premultiplied
};

} // namespace engine
