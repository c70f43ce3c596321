#pragma once

#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

namespace engine {

// A filled 2D outline given by its signed distance: negative inside, positive outside, in canvas pixels.
// PixelCanvas space has its origin at the top-left corner and y growing downward; a Rect's (x, y) is its
// top-left.
class Shape {
public:
    static Shape Circle(Vector2 centre, float radius);
    static Shape Ellipse(Vector2 centre, Vector2 radii);
    static Shape RoundedRect(Rect rect, float cornerRadius);
    // Closed polygon through the points in order, either winding.
    static Shape Polygon(std::vector<Vector2> points);
    // Tips at outerRadius, notches at innerRadius; the first tip points up, turned clockwise by rotation
    // (degrees).
    static Shape Star(Vector2 centre, int points, float outerRadius, float innerRadius,
                      float rotationDegrees = 0.0f);
    // A thick segment with round caps.
    static Shape Line(Vector2 from, Vector2 to, float thickness);

    // The same outline pushed outward by `pixels` (negative shrinks); corners come out rounded.
    Shape Grown(float pixels) const;

    float Distance(Vector2 point) const;
    // Covers every point whose distance is below 0.
    Rect Bounds() const;

    struct CircleData {
        Vector2 centre;
        float radius;
        float Distance(Vector2 p) const;
    };
    struct EllipseData {
        Vector2 centre;
        Vector2 radii;
        float Distance(Vector2 p) const;
    };
    struct RoundedRectData {
        Vector2 centre;
        Vector2 halfSize;
        float cornerRadius;
        float Distance(Vector2 p) const;
    };
    struct PolygonData {
        std::vector<Vector2> points;
        float Distance(Vector2 p) const;
    };
    struct StarData {
        Vector2 centre;
        float sector; // half the angle between two tips, radians
        float start;  // angle of the first tip, radians clockwise from up
        Vector2 tip;  // the first tip and its neighbouring notch, relative to the centre, tip pointing up
        Vector2 notch;
        float Distance(Vector2 p) const;
    };
    struct LineData {
        Vector2 from;
        Vector2 to;
        float halfThickness;
        float Distance(Vector2 p) const;
    };
    using Data = std::variant<CircleData, EllipseData, RoundedRectData, PolygonData, StarData, LineData>;

    // Calls `visit(data, growth)` with the concrete outline so hot loops avoid a dispatch per pixel;
    // the distance of a point is `data.Distance(p) - growth`.
    template <typename Visitor> void Visit(Visitor&& visit) const {
        std::visit([&](const auto& d) { visit(d, growth); }, data);
    }

private:
    explicit Shape(Data shapeData) : data(std::move(shapeData)) {}

    Data data;
    float growth = 0.0f;
};

// The distances are defined here so the drawing loops can inline them.

inline float Shape::CircleData::Distance(Vector2 p) const {
    return (p - centre).Length() - radius;
}

inline float Shape::EllipseData::Distance(Vector2 p) const {
    // Close to the true distance near the outline, which is all anti-aliasing needs.
    Vector2 q = p - centre;
    float k0 = Vector2{q.x / radii.x, q.y / radii.y}.Length();
    if (k0 == 0.0f)
        return -std::min(radii.x, radii.y);
    float k1 = Vector2{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)}.Length();
    return k0 * (k0 - 1.0f) / k1;
}

inline float Shape::RoundedRectData::Distance(Vector2 p) const {
    Vector2 q{std::abs(p.x - centre.x) - (halfSize.x - cornerRadius),
              std::abs(p.y - centre.y) - (halfSize.y - cornerRadius)};
    float outside = Vector2{std::max(q.x, 0.0f), std::max(q.y, 0.0f)}.Length();
    float inside = std::min(std::max(q.x, q.y), 0.0f);
    return outside + inside - cornerRadius;
}

inline float Shape::PolygonData::Distance(Vector2 p) const {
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

inline float Shape::StarData::Distance(Vector2 p) const {
    // Fold the point into the half sector between the first tip and its notch, where the nearest
    // outline is the one edge from tip to notch.
    Vector2 q = p - centre;
    float radius = q.Length();
    float angle = std::atan2(q.x, -q.y) - start;
    angle = std::fmod(angle, 2.0f * sector);
    if (angle < 0.0f)
        angle += 2.0f * sector;
    if (angle > sector)
        angle = 2.0f * sector - angle;
    Vector2 local{radius * std::sin(angle), radius * std::cos(angle)};
    Vector2 edge = notch - tip;
    Vector2 w = local - tip;
    float t = std::clamp(Vector2::Dot(w, edge) / Vector2::Dot(edge, edge), 0.0f, 1.0f);
    float distance = (w - edge * t).Length();
    // The centre lies on the inner side of the edge; a point on the same side is inside.
    float side = edge.x * w.y - edge.y * w.x;
    float centreSide = edge.x * -tip.y - edge.y * -tip.x;
    return (side * centreSide > 0.0f) ? -distance : distance;
}

inline float Shape::LineData::Distance(Vector2 p) const {
    Vector2 edge = to - from;
    Vector2 w = p - from;
    float lengthSquared = Vector2::Dot(edge, edge);
    float t = lengthSquared > 0.0f ? std::clamp(Vector2::Dot(w, edge) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return (w - edge * t).Length() - halfThickness;
}

} // namespace engine
