#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A disc collider. Under a non-uniform scale the radius follows the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius; } // local units
    void SetRadius(float value);

    void DescribeShapes(Vector2 scale, ShapeSink& sink) const override;

private:
    float radius = 0.5f;
};

} // namespace engine
