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

Paint::Paint(Kind paintKind, Vector2 paintFrom, Vector2 paintTo, std::vector<GradientStop> gradientStops)
    : kind(paintKind), from(paintFrom), to(paintTo), stops(std::move(gradientStops)) {
    assert(!stops.empty() && "a gradient needs at least one stop");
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

Color Paint::PremultipliedAt(Vector2 point) const {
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

Color Paint::Sample(float t) const {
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
