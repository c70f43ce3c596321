/*
 * Builds outlines as one of several plain data types held in a variant, and answers distance and
 * bounds queries by visiting it. The factories do the one-time work, such as clamping a corner
 * radius or placing a star's tip and notch, so that measuring a point stays cheap. Growth is kept
 * apart from the outline data, so both queries have to apply it themselves.
 */
#include "engine/art/Shape.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace engine {

Shape Shape::Circle(Vector2 centre, float radius) {
    return Shape(CircleData{centre, radius});
}

Shape Shape::Ellipse(Vector2 centre, Vector2 radii) {
    assert(radii.x > 0.0f && radii.y > 0.0f && "Shape::Ellipse needs positive radii; use Circle for a point");
    return Shape(EllipseData{centre, radii});
}

Shape Shape::RoundedRect(Rect rect, float cornerRadius) {
    Vector2 half{rect.width * 0.5f, rect.height * 0.5f};
    // A corner cannot exceed half the shorter side: a 100 x 20 rect asked for radius 50 gets 10,
    // which makes its ends half circles.
    float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    return Shape(RoundedRectData{rect.Center(), half, radius});
}

Shape Shape::Polygon(std::vector<Vector2> points) {
    assert(points.size() >= 3 && "Shape::Polygon needs at least three points");
    return Shape(PolygonData{std::move(points)});
}

Shape Shape::Star(Vector2 centre, int points, float outerRadius, float innerRadius, float rotationDegrees) {
    assert(points >= 2 && "Shape::Star needs at least two tips");
    // Half the angle between neighbouring tips, so the notch lies one sector from the tip: 36
    // degrees for five points. With innerRadius 10 that notch is at about (5.88, 8.09).
    float sector = std::numbers::pi_v<float> / static_cast<float>(points);
    // In the star's own frame y points from the centre to the first tip.
    return Shape(StarData{centre,
                          sector,
                          rotationDegrees * std::numbers::pi_v<float> / 180.0f,
                          {0.0f, outerRadius},
                          {innerRadius * std::sin(sector), innerRadius * std::cos(sector)}});
}

Shape Shape::Line(Vector2 from, Vector2 to, float thickness) {
    return Shape(LineData{from, to, thickness * 0.5f});
}

Shape Shape::Grown(float pixels) const {
    Shape copy = *this;
    // Growth adds up over calls: Grown(3) followed by Grown(-1) leaves 2.
    copy.growth += pixels;
    return copy;
}

float Shape::Distance(Vector2 point) const {
    // Subtracting growth moves the zero line outward: 11 pixels from the centre of a circle of
    // radius 10, the distance is 1, but -1 once it is grown by 2.
    return std::visit([&](const auto& d) { return d.Distance(point); }, data) - growth;
}

Rect Shape::Bounds() const {
    Rect box = std::visit(
        [](const auto& d) -> Rect {
            using T = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<T, CircleData>) {
                return {d.centre.x - d.radius, d.centre.y - d.radius, d.radius * 2, d.radius * 2};
            } else if constexpr (std::is_same_v<T, EllipseData>) {
                return {d.centre.x - d.radii.x, d.centre.y - d.radii.y, d.radii.x * 2, d.radii.y * 2};
            } else if constexpr (std::is_same_v<T, RoundedRectData>) {
                return {d.centre.x - d.halfSize.x, d.centre.y - d.halfSize.y, d.halfSize.x * 2,
                        d.halfSize.y * 2};
            } else if constexpr (std::is_same_v<T, StarData>) {
                // A circle through the farthest corner holds at any rotation, so the box may be
                // larger than the star. Both radii count because the notch may lie farther out
                // than the tip.
                float r = std::max(d.tip.y, d.notch.Length());
                return {d.centre.x - r, d.centre.y - r, r * 2, r * 2};
            } else if constexpr (std::is_same_v<T, PolygonData>) {
                Vector2 low = d.points.front();
                Vector2 high = low;
                for (Vector2 p : d.points) {
                    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
                    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
                }
                return {low.x, low.y, high.x - low.x, high.y - low.y};
            } else {
                // This last branch handles LineData; a new outline type needs a branch of its own
                // before it.
                float h = d.halfThickness;
                float x = std::min(d.from.x, d.to.x) - h;
                float y = std::min(d.from.y, d.to.y) - h;
                return {x, y, std::abs(d.from.x - d.to.x) + 2 * h, std::abs(d.from.y - d.to.y) + 2 * h};
            }
        },
        data);
    return {box.x - growth, box.y - growth, box.width + 2 * growth, box.height + 2 * growth};
}

} // namespace engine
