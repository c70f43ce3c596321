/*
 * Checks signed distances, negative inside a shape and positive outside, against hand-computed
 * values and an equivalent polygon.
 */
#include "engine/art/Shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using engine::Shape;
using engine::Vector2;

TEST(Shape, StarDistanceMatchesTheSamePolygonEverywhere) {
    struct Case {
        int points;
        float outer;
        float inner;
        float rotation;
    };
    const Case cases[] = {{5, 40, 18, 0}, {4, 30, 6, 45}, {12, 50, 40, 10}, {8, 25, 20, -30}};
    for (const Case& c : cases) {
        Vector2 centre{60, 55};
        std::vector<Vector2> outline;
        // Tips and notches alternate in steps of 180 / points degrees, so five points give ten
        // corners 36 degrees apart. With sin for x and minus cos for y, angle 0 points toward
        // smaller y.
        for (int i = 0; i < 2 * c.points; ++i) {
            float angle = (c.rotation + 180.0f * static_cast<float>(i) / static_cast<float>(c.points)) *
                          std::numbers::pi_v<float> / 180.0f;
            float radius = i % 2 == 0 ? c.outer : c.inner;
            outline.push_back({centre.x + std::sin(angle) * radius, centre.y - std::cos(angle) * radius});
        }
        Shape star = Shape::Star(centre, c.points, c.outer, c.inner, c.rotation);
        Shape polygon = Shape::Polygon(outline);
        for (float y = 0; y < 110; y += 3.7f)
            for (float x = 0; x < 120; x += 3.3f)
                ASSERT_NEAR(star.Distance({x, y}), polygon.Distance({x, y}), 0.01f)
                    << c.points << " tips at (" << x << ", " << y << ")";
    }
}

TEST(Shape, GrownMovesTheOutlineAndTheBoundsOutward) {
    Shape circle = Shape::Circle({10, 10}, 5);
    Shape grown = circle.Grown(3);
    // The radius grows from 5 to 8, so (18, 10) lies on the outline and the bounds run from 2 to
    // 18.
    EXPECT_NEAR(grown.Distance({18, 10}), 0.0f, 1e-5f);
    EXPECT_NEAR(grown.Bounds().x, 2.0f, 1e-5f);
    EXPECT_NEAR(grown.Bounds().width, 16.0f, 1e-5f);
    EXPECT_NEAR(Shape::RoundedRect({0, 0, 20, 10}, 4).Distance({10, 5}), -5.0f, 1e-5f);
    // The point is 5 from the axis, and half the line's width of 4 is taken off, leaving 3.
    EXPECT_NEAR(Shape::Line({0, 0}, {10, 0}, 4).Distance({5, 5}), 3.0f, 1e-5f);
    EXPECT_NEAR(Shape::Ellipse({0, 0}, {10, 5}).Distance({12, 0}), 2.0f, 0.3f);
}
