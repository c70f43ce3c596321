#include "engine/art/Shape.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

} // namespace

Shape Shape::Circle(Vector2 centre, float radius) {
    return Shape(CircleData{centre, radius});
}

Shape Shape::Ellipse(Vector2 centre, Vector2 radii) {
    assert(radii.x > 0.0f && radii.y > 0.0f && "Shape::Ellipse needs positive radii; use Circle for a point");
    return Shape(EllipseData{centre, radii});
}

Shape Shape::RoundedRect(Rect rect, float cornerRadius) {
    Vector2 half{rect.width * 0.5f, rect.height * 0.5f};
    float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    return Shape(RoundedRectData{rect.Center(), half, radius});
}

Shape Shape::Polygon(std::vector<Vector2> points) {
    assert(points.size() >= 3 && "Shape::Polygon needs at least three points");
    return Shape(PolygonData{std::move(points)});
}

Shape Shape::Star(Vector2 centre, int points, float outerRadius, float innerRadius, float rotationDegrees) {
    assert(points >= 2 && "Shape::Star needs at least two tips");
    std::vector<Vector2> outline;
    outline.reserve(static_cast<std::size_t>(points) * 2);
    float start = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < points * 2; ++i) {
        float angle = start + std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
        float radius = (i % 2 == 0) ? outerRadius : innerRadius;
        outline.push_back({centre.x + std::sin(angle) * radius, centre.y - std::cos(angle) * radius});
    }
    return Shape(PolygonData{std::move(outline)});
}

Shape Shape::Line(Vector2 from, Vector2 to, float thickness) {
    return Shape(LineData{from, to, thickness * 0.5f});
}

Shape Shape::Grown(float pixels) const {
    Shape copy = *this;
    copy.growth += pixels;
    return copy;
}

float Shape::Distance(Vector2 point) const {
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
            } else if constexpr (std::is_same_v<T, PolygonData>) {
                Vector2 low = d.points.front();
                Vector2 high = low;
                for (Vector2 p : d.points) {
                    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
                    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
                }
                return {low.x, low.y, high.x - low.x, high.y - low.y};
            } else {
                float h = d.halfThickness;
                float x = std::min(d.from.x, d.to.x) - h;
                float y = std::min(d.from.y, d.to.y) - h;
                return {x, y, std::abs(d.from.x - d.to.x) + 2 * h, std::abs(d.from.y - d.to.y) + 2 * h};
            }
        },
        data);
    return {box.x - growth, box.y - growth, box.width + 2 * growth, box.height + 2 * growth};
}

float Shape::CircleData::Distance(Vector2 p) const {
    return Length(p - centre) - radius;
}

float Shape::EllipseData::Distance(Vector2 p) const {
    // Close to the true distance near the outline, which is all anti-aliasing needs.
    Vector2 q = p - centre;
    float k0 = Length({q.x / radii.x, q.y / radii.y});
    if (k0 == 0.0f)
        return -std::min(radii.x, radii.y);
    float k1 = Length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
    return k0 * (k0 - 1.0f) / k1;
}

float Shape::RoundedRectData::Distance(Vector2 p) const {
    Vector2 q{std::abs(p.x - centre.x) - (halfSize.x - cornerRadius),
              std::abs(p.y - centre.y) - (halfSize.y - cornerRadius)};
    float outside = Length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)});
    float inside = std::min(std::max(q.x, q.y), 0.0f);
    return outside + inside - cornerRadius;
}

float Shape::PolygonData::Distance(Vector2 p) const {
    Vector2 first = p - points[0];
    float nearest = Vector2::Dot(first, first);
    float sign = 1.0f;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i, ++i) {
        Vector2 edge = points[j] - points[i];
        Vector2 w = p - points[i];
        float t = std::clamp(Vector2::Dot(w, edge) / Vector2::Dot(edge, edge), 0.0f, 1.0f);
        Vector2 b = w - edge * t;
        nearest = std::min(nearest, Vector2::Dot(b, b));
        bool above = p.y >= points[i].y;
        bool below = p.y < points[j].y;
        bool left = edge.x * w.y > edge.y * w.x;
        if ((above && below && left) || (!above && !below && !left))
            sign = -sign;
    }
    return sign * std::sqrt(nearest);
}

float Shape::LineData::Distance(Vector2 p) const {
    Vector2 edge = to - from;
    Vector2 w = p - from;
    float lengthSquared = Vector2::Dot(edge, edge);
    float t = lengthSquared > 0.0f ? std::clamp(Vector2::Dot(w, edge) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Length(w - edge * t) - halfThickness;
}

} // namespace engine
