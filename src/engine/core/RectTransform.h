#pragma once

#include "engine/core/Transform.h"

#include <array>

namespace engine {

// A transform for UI: a rectangle placed by anchors (fractions of the parent's rectangle) and a pivot.
// Its local position follows from the anchors, the pivot and `anchoredPosition` whenever the parent is a
// rectangle too; units are the parent's local units (canvas pixels under the canvas).
class RectTransform : public Transform {
public:
    using Transform::Transform;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 value) override;

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value) { anchorMin = value; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value) { anchorMax = value; }
    void SetAnchors(Vector2 min, Vector2 max) { anchorMin = min, anchorMax = max; }
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { pivot = value; }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { anchoredPosition = value; }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { sizeDelta = value; }
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);
    // Anchors at the parent's corners with no offsets: fills the parent.
    void Stretch();

    // The rectangle in local space, relative to the pivot.
    Rect GetRect() const;
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    std::array<Vector3, 4> GetWorldCorners() const;

private:
    const RectTransform* ParentRect() const;
    Vector2 ParentSize() const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    float localZ = 0.0f;
};

} // namespace engine
