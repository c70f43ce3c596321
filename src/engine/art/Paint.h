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

// Sampling is defined here so the drawing loops can inline it.

inline Color Paint::PremultipliedAt(Vector2 point) const {
    switch (kind) {
    case Kind::Solid:
        return solid;
    case Kind::Linear: {
        Vector2 axis = to - from;
        float lengthSquared = Vector2::Dot(axis, axis);
        float t = lengthSquared > 0.0f ? Vector2::Dot(point - from, axis) / lengthSquared : 0.0f;
        return Sample(t);
    }
    case Kind::Radial:
        return Sample(Vector2::Distance(point, from) / to.x);
    }
    return solid;
}

inline Color Paint::Sample(float t) const {
    if (t <= stops.front().offset)
        return stops.front().colour;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].offset) {
            const GradientStop& a = stops[i - 1];
            const GradientStop& b = stops[i];
            float span = b.offset - a.offset;
            return span > 0.0f ? Color::Lerp(a.colour, b.colour, (t - a.offset) / span) : b.colour;
        }
    }
    return stops.back().colour;
}

} // namespace engine
