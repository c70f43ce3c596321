/*
 * Describes the collider to the simulation as one scaled box.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 value) {
    ChangeShape(size, value);
}

void BoxCollider2D::DescribeShapes(Vector2 scale, ShapeSink& sink) const {
    // Mirroring keeps extents positive: size (2, 1) at scale (-3, 2) gives (3, 1).
    Vector2 halfExtents{std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f};
    sink.AddBox(Vector2::Scale(Offset(), scale), halfExtents);
}

} // namespace engine
