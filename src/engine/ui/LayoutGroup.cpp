/*
 * Sizes and places children along a row or column, and skips frames in which that would change
 * nothing. LateUpdate collects the groups of the subtree, leaves the work to an active group above
 * if there is one, and otherwise compares a snapshot from Record with the last settled one. A pass
 * in LayOut fits groups from the innermost outwards, because a group's length depends on its
 * children's, then arranges from the outermost inwards, because arranging can resize nested
 * groups. The group list and the settled snapshot hold only for the hierarchy version they were
 * taken in.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Axis 0 is x and axis 1 is y. This one returns a reference to write through; Along takes a copy,
// so it also accepts temporaries.
float& Coordinate(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float Along(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// 0 at the start of the axis (left, top), 1 at its end (right, bottom).
float AlignmentOn(ChildAlignment alignment, int axis) {
    // Relies on the enum's order, three rows of three: LowerCenter is 7, so 7 % 3 = 1 gives 0.5
    // across and 7 / 3 = 2 gives 1 down.
    int index = static_cast<int>(alignment);
    return 0.5f * static_cast<float>(axis == 0 ? index % 3 : index / 3);
}

// The same values bit for bit (a pass from them computes the same bits).
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    // Comparing bits lets a NaN equal itself; with == a layout holding one would never settle.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

void Append(std::vector<float>& values, Vector2 v) {
    values.push_back(v.x);
    values.push_back(v.y);
}

} // namespace

void LayoutGroup::LayOut() {
    Collect();
    // Depth first from this group: backwards, every group comes before the groups that hold it.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        if ((*it)->fitToChildren && (*it)->IsActiveAndEnabled())
            (*it)->FitToChildren();
    // This group is arranged even when it is disabled, since LayOut can be called directly; nested
    // groups must be active.
    Arrange();
    for (LayoutGroup* nested : groups)
        if (nested != this && nested->IsActiveAndEnabled())
            nested->Arrange();
}

void LayoutGroup::FitToChildren() {
    auto* own = dynamic_cast<RectTransform*>(&transform());
    assert(own && "LayoutGroup: a layout needs a rectangle transform: create its object with rect = true");
    const int axis = vertical ? 1 : 0;
    // Padding of 10 at both ends, three children of 40 and a spacing of 5 give 20 + 120 + 10 =
    // 150.
    float length = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    int count = 0;
    for (Transform* child : own->Children())
        if (auto* rect = dynamic_cast<RectTransform*>(child); rect && child->gameObject().ActiveSelf()) {
            length += Along(rect->GetRect().Size(), axis);
            ++count;
        }
    if (count > 1)
        length += spacing * static_cast<float>(count - 1);
    // The size delta is what the rectangle has beyond its anchors' span.
    Vector2 sizeDelta = own->SizeDelta();
    // The span is what the anchors alone provide. A length of 200 with a delta of -50 means a span
    // of 250, so a needed 150 becomes a delta of -100.
    float span = Along(own->GetRect().Size(), axis) - Along(sizeDelta, axis);
    Coordinate(sizeDelta, axis) = length - span;
    own->SetSizeDelta(sizeDelta);
}

void LayoutGroup::LateUpdate() {
    Collect();
    // The active group above covers this one in its own pass.
    if (layoutAbove)
        return;
    const std::uint64_t version = gameObject().world().HierarchyVersion();
    Record(recorded);
    if (isSettled && settledVersion == version && SameBits(recorded, settled))
        return;
    LayOut();
    Record(settled);
    // Settled means the pass wrote back exactly what it had read and left the hierarchy alone.
    // After a change, one pass moves things, the next confirms that nothing moves, and only then
    // are frames skipped.
    isSettled = SameBits(settled, recorded) && gameObject().world().HierarchyVersion() == version;
    settledVersion = version;
}

void LayoutGroup::Collect() {
    const std::uint64_t version = gameObject().world().HierarchyVersion();
    // The flag is needed because the world's version could equal the initial collectedVersion
    // before anything was collected.
    if (collected && collectedVersion == version)
        return;
    groups = gameObject().GetComponentsInChildren<LayoutGroup>();
    layoutAbove = false;
    for (Transform* t = transform().Parent(); t && !layoutAbove; t = t->Parent())
        for (LayoutGroup* group : t->gameObject().GetComponents<LayoutGroup>())
            layoutAbove = layoutAbove || group->IsActiveAndEnabled();
    collected = true;
    collectedVersion = version;
}

void LayoutGroup::Record(std::vector<float>& values) const {
    values.clear();
    for (const LayoutGroup* group : groups) {
        // Each active group adds at least 15 values, so turning one on or off changes the
        // snapshot's length.
        if (!group->IsActiveAndEnabled())
            continue;
        const auto* own = dynamic_cast<const RectTransform*>(&group->transform());
        assert(own && "LayoutGroup: a layout needs a rectangle transform: create its object with rect = true");
        const RectOffset& pad = group->padding;
        // Flags and the alignment are stored as floats so that one comparison covers everything.
        // The axis is left out because it is fixed at construction. A new setting that affects the
        // layout must be added here, or changing it would not trigger a pass.
        values.insert(values.end(), {pad.left, pad.right, pad.top, pad.bottom, group->spacing,
                                     static_cast<float>(group->childAlignment),
                                     static_cast<float>(group->childControlWidth),
                                     static_cast<float>(group->childControlHeight),
                                     static_cast<float>(group->childForceExpandWidth),
                                     static_cast<float>(group->childForceExpandHeight),
                                     static_cast<float>(group->fitToChildren)});
        Append(values, own->GetRect().Size());
        Append(values, own->SizeDelta());
        // A child's size follows from its anchors and size delta in the group's rectangle, recorded above.
        for (Transform* child : own->Children())
            if (auto* rect = dynamic_cast<const RectTransform*>(child); rect && child->gameObject().ActiveSelf()) {
                Append(values, rect->AnchorMin());
                Append(values, rect->AnchorMax());
                Append(values, rect->Pivot());
                Append(values, rect->SizeDelta());
                Append(values, rect->AnchoredPosition());
            }
    }
}

void LayoutGroup::Arrange() {
    auto* own = dynamic_cast<RectTransform*>(&transform());
    assert(own && "LayoutGroup: a layout needs a rectangle transform: create its object with rect = true");
    std::vector<RectTransform*> children;
    for (Transform* child : own->Children())
        if (auto* rect = dynamic_cast<RectTransform*>(child); rect && child->gameObject().ActiveSelf())
            children.push_back(rect);
    if (children.empty())
        return;

    const int mainAxis = vertical ? 1 : 0;
    const Vector2 area = own->GetRect().Size();
    const Vector2 padStart{padding.left, padding.top};
    const Vector2 padEnd{padding.right, padding.bottom};
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const auto count = static_cast<float>(children.size());

    std::vector<Vector2> sizes(children.size());
    std::vector<Vector2> positions(children.size()); // of each upper-left corner, from the area's, y downward
    // Sizes are read before the anchors are changed below, as a child's size depends on its
    // anchors.
    for (size_t i = 0; i < children.size(); ++i)
        sizes[i] = children[i]->GetRect().Size();

    for (int axis = 0; axis < 2; ++axis) {
        float inner = Along(area, axis) - Along(padStart, axis) - Along(padEnd, axis);
        float align = AlignmentOn(childAlignment, axis);
        bool controlled = control[axis] && expand[axis];
        if (axis != mainAxis) {
            for (size_t i = 0; i < children.size(); ++i) {
                if (controlled)
                    Coordinate(sizes[i], axis) = inner;
                // With 10 of padding on each side of 100, inner is 80, and a centred child of 30
                // starts at 10 + 50 * 0.5 = 35. A controlled child fills inner, so its alignment
                // term is zero.
                Coordinate(positions[i], axis) =
                    Along(padStart, axis) + (inner - Along(sizes[i], axis)) * align;
            }
            continue;
        }
        float spaces = spacing * (count - 1.0f);
        // An inner length of 320 with three children 10 apart gives (320 - 20) / 3 = 100 each. The
        // floor of 0 prevents negative sizes when the spacing alone exceeds the room.
        if (controlled)
            for (Vector2& size : sizes)
                Coordinate(size, axis) = std::max((inner - spaces) / count, 0.0f);
        float total = spaces;
        for (Vector2 size : sizes)
            total += Along(size, axis);
        // Room left over is split evenly among the slots. Two children of 50 in 300, centred and
        // without spacing, get 100 extra each: the slots are 150 long and the children start at 50
        // and 200. Children that overflow get no extra, and the cursor shifts them by the
        // alignment instead.
        float extra = expand[axis] ? std::max(inner - total, 0.0f) / count : 0.0f;
        float cursor = Along(padStart, axis) + (inner - total - extra * count) * align;
        for (size_t i = 0; i < children.size(); ++i) {
            Coordinate(positions[i], axis) = cursor + extra * align;
            cursor += Along(sizes[i], axis) + extra + spacing;
        }
    }

    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        Vector2 pivot = child.Pivot();
        // With both anchors at one point the span is zero, so the size delta is the full size.
        child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        child.SetSizeDelta(sizes[i]);
        // The anchored position locates the pivot, with y upward. A corner at (10, 20), size 100 x
        // 40 and a centred pivot give (60, -40).
        child.SetAnchoredPosition(
            {positions[i].x + sizes[i].x * pivot.x, -(positions[i].y + sizes[i].y * (1.0f - pivot.y))});
    }
}

} // namespace engine
