/*
 * Describes the collider to the simulation as one scaled circle.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float value) {
    ChangeShape(radius, value);
}

void CircleCollider2D::DescribeShapes(Vector2 scale, ShapeSink& sink) const {
    // A radius of 0.5 at scale (-3, 2) becomes 1.5.
    float radiusScale = std::max(std::abs(scale.x), std::abs(scale.y));
    sink.AddCircle(Vector2::Scale(Offset(), scale), std::abs(radius) * radiusScale);
}

} // namespace engine
