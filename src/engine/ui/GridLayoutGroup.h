#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

// Places the active children of its object in a grid of `columns` columns, row by row in sibling order:
// every child gets the size `cellSize`, cells `spacing` apart, and the whole grid is centred in the
// object's rectangle. It lays out every frame in LateUpdate; `LayOut` does it at once. Children are
// anchored at the rectangle's centre. Sizes in the object's local units (canvas pixels under the canvas).
class GridLayoutGroup : public Component {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    int columns = 1; // at least 1

    void LayOut();

protected:
    void LateUpdate() override { LayOut(); }
};

} // namespace engine
