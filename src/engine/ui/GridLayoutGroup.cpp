/*
 * Arranges the active rectangle children in a grid centred on the parent's rectangle, filling rows
 * from left to right and top to bottom. It collects the children first, because their number
 * decides the grid's extent, then overwrites each one's anchors, size and position.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace engine {

void GridLayoutGroup::LayOut() {
    assert(columns >= 1 && "GridLayoutGroup: set `columns` to 1 or more");
    assert(dynamic_cast<RectTransform*>(&transform()) &&
           "GridLayoutGroup: a layout needs a rectangle transform: create its object with rect = true");
    std::vector<RectTransform*> children;
    for (Transform* child : transform().Children())
        if (auto* rect = dynamic_cast<RectTransform*>(child); rect && child->gameObject().ActiveSelf())
            children.push_back(rect);
    if (children.empty())
        return;

    const int count = static_cast<int>(children.size());
    // Fewer children than columns are centred by the cells they fill: 2 children in 4 columns
    // count as 2 wide.
    const int usedColumns = std::min(columns, count);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vector2 step = cellSize + spacing;
    // The centre of the first cell, from the rectangle's centre, y upward.
    const Vector2 first{-step.x * static_cast<float>(usedColumns - 1) * 0.5f,
                        step.y * static_cast<float>(rows - 1) * 0.5f};
    for (int i = 0; i < count; ++i) {
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        const Vector2 pivot = child.Pivot();
        // Each row starts at first.x, so a partly filled last row stays to the left.
        const Vector2 centre{first.x + step.x * static_cast<float>(i % columns),
                             first.y - step.y * static_cast<float>(i / columns)};
        child.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        child.SetSizeDelta(cellSize);
        // The position places the pivot, not the centre: a pivot x of 0 in a cell 100 wide shifts
        // it 50 to the left.
        child.SetAnchoredPosition(
            {centre.x + cellSize.x * (pivot.x - 0.5f), centre.y + cellSize.y * (pivot.y - 0.5f)});
    }
}

} // namespace engine
