#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine {

// An open polyline collider, solid from both sides: walls and floors. Each point is moved by the offset.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return points; } // local units
    // Needs at least two points; fewer are logged and leave the edge without shape.
    void SetPoints(std::vector<Vector2> value);

    void DescribeShapes(Vector2 scale, ShapeSink& sink) const override;

private:
    std::vector<Vector2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

} // namespace engine
