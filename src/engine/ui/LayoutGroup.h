#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;

// Space kept free inside a layout's rectangle, in its local units (canvas pixels under the canvas).
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Where children sit in a layout's rectangle when they do not fill it.
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Places the active children of its object in a row or a column, in sibling order, inside the object's
// rectangle less `padding`, `spacing` apart. A child keeps its own size unless the layout controls that
// size and forces it to expand: then the children share the free length of the row equally and fill its
// cross size. Expanding without control spreads the slots and aligns each child in its slot. A fitting group
// takes the length its children need before anything is arranged. It lays out
// in LateUpdate, outer layouts before the ones nested in them, whenever anything the layout reads or writes
// changed since a pass that changed nothing (a child added, removed, turned on or off, reordered, resized or
// moved, a setting, the group's own rectangle); `LayOut` does it at once.
// Children are anchored at the rectangle's upper-left corner.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0.0f; // between neighbours, in local units
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    // Sizes the group's own rectangle along its axis to hold its active children, their spacing and the
    // padding (a list whose rows come and go); groups below it are fitted first, in the same pass.
    bool fitToChildren = false;

    // Lays out this group's children and then every layout group below it.
    void LayOut();

protected:
    explicit LayoutGroup(bool vertical) : vertical(vertical) {}
    void LateUpdate() override;

private:
    void Arrange();
    void FitToChildren();
    // The groups at and below this one, and whether an active group holds it, as the hierarchy is now.
    void Collect();
    // Every value a pass over `groups` reads or writes, in the order the pass meets them.
    void Record(std::vector<float>& values) const;

    bool vertical;
    std::uint64_t collectedVersion = 0;
    bool collected = false;
    bool layoutAbove = false;
    std::vector<LayoutGroup*> groups; // this one first, then the nested ones depth first
    // What the last pass that changed nothing read, in the hierarchy it ran in: while both are the same, a
    // pass would change nothing either.
    std::vector<float> settled;
    std::uint64_t settledVersion = 0;
    bool isSettled = false;
    std::vector<float> recorded; // scratch, kept for its capacity
};

// Lays out children left to right.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

// Lays out children top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

} // namespace engine
