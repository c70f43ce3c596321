#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle collider, centred on the offset and aligned with the object's axes.
class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return size; } // local units, full width and height
    void SetSize(Vector2 value);

    void DescribeShapes(Vector2 scale, ShapeSink& sink) const override;

private:
    Vector2 size{1.0f, 1.0f};
};

} // namespace engine
