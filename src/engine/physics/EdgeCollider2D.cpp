/*
 * Describes a polyline to the sink as separate edges between neighbouring points, and replaces the
 * polyline when asked.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> value) {
    if (value.size() < 2 && value != points)
        Log::Warning(
            "EdgeCollider2D on '{}': {} point(s) given, an edge needs at least 2; it has no shape now",
            gameObject().Name(), value.size());
    ChangeShape(points, std::move(value));
}

void EdgeCollider2D::DescribeShapes(Vector2 scale, ShapeSink& sink) const {
    // Starting at 1 pairs each point with the one before: three points give two edges, one or none
    // gives no edge.
    for (size_t i = 1; i < points.size(); ++i)
        sink.AddEdge(Vector2::Scale(points[i - 1] + Offset(), scale),
                     Vector2::Scale(points[i] + Offset(), scale));
}

} // namespace engine
