#pragma once

#include "engine/math/Vector.h"

#include <variant>
#include <vector>

namespace engine {

// A filled 2D outline given by its signed distance: negative inside, positive outside, in canvas pixels.
// Canvas space has its origin at the top-left corner and y growing downward; a Rect's (x, y) is its top-left.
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
    struct LineData {
        Vector2 from;
        Vector2 to;
        float halfThickness;
        float Distance(Vector2 p) const;
    };
    using Data = std::variant<CircleData, EllipseData, RoundedRectData, PolygonData, LineData>;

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

} // namespace engine
