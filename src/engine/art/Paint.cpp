/*
 * Turns a colour or a list of gradient stops into a paint that can be sampled without further
 * preparation. The constructors premultiply and sort once, so sampling per pixel only has to find
 * a segment and interpolate.
 */
#include "engine/art/Paint.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

Color Premultiply(Color c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

} // namespace

Paint::Paint(Color colour) : solid(Premultiply(colour)) {}

// Sampling reads the first stop without checking, so a gradient must own at least one.
Paint::Paint(Kind paintKind, Vector2 paintFrom, Vector2 paintTo, std::vector<GradientStop> gradientStops)
    : kind(paintKind), from(paintFrom), to(paintTo), stops(std::move(gradientStops)) {
    assert(!stops.empty() && "a gradient needs at least one stop");
    // The sort is stable because two stops may share an offset to make a hard edge: the one listed
    // first ends the colours below it, the one listed second starts those above.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const GradientStop& a, const GradientStop& b) { return a.offset < b.offset; });
    for (GradientStop& stop : stops)
        stop.colour = Premultiply(stop.colour);
}

Paint Paint::Linear(Vector2 from, Vector2 to, std::vector<GradientStop> stops) {
    return Paint(Kind::Linear, from, to, std::move(stops));
}

Paint Paint::Linear(Vector2 from, Vector2 to, Color fromColour, Color toColour) {
    return Linear(from, to, {{0.0f, fromColour}, {1.0f, toColour}});
}

Paint Paint::Radial(Vector2 centre, float radius, std::vector<GradientStop> stops) {
    assert(radius > 0.0f && "Paint::Radial needs a positive radius");
    return Paint(Kind::Radial, centre, {radius, 0.0f}, std::move(stops));
}

Paint Paint::Radial(Vector2 centre, float radius, Color innerColour, Color outerColour) {
    return Radial(centre, radius, {{0.0f, innerColour}, {1.0f, outerColour}});
}

Paint Paint::Faded(float opacity) const {
    Paint copy = *this;
    copy.solid = copy.solid * Color{opacity, opacity, opacity, opacity};
    for (GradientStop& stop : copy.stops)
        stop.colour = stop.colour * Color{opacity, opacity, opacity, opacity};
    return copy;
}

} // namespace engine
