/*
 * Computes a rectangle's size and position on demand from its anchors, pivot, `anchoredPosition`
 * and `sizeDelta`. Queries go up through the parents' `GetRect` and nothing is cached, so a
 * parent's change shows at the next call. Without a rectangle parent the anchors have no effect.
 */
#include "engine/core/RectTransform.h"

namespace engine {

const RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<const RectTransform*>(Parent());
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->GetRect().Size() : Vector2{};
}

// Parent width 800, anchors 0 to 1 and `sizeDelta.x` -20 give width 780; with pivot 0.5, x starts
// at -390.
Rect RectTransform::GetRect() const {
    Vector2 size = Vector2::Scale(ParentSize(), anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector3 RectTransform::LocalPosition() const {
    const RectTransform* parent = ParentRect();
    if (!parent)
        return {anchoredPosition.x, anchoredPosition.y, localZ};
    Rect parentRect = parent->GetRect();
    Vector2 anchorMinPoint = parentRect.Min() + Vector2::Scale(parentRect.Size(), anchorMin);
    Vector2 anchorMaxPoint = parentRect.Min() + Vector2::Scale(parentRect.Size(), anchorMax);
    // The pivot picks the point between the anchors from which `anchoredPosition` counts: anchors
    // at -400 and 0 with pivot 0.5 give -200.
    Vector2 reference = anchorMinPoint + Vector2::Scale(anchorMaxPoint - anchorMinPoint, pivot);
    Vector2 position = reference + anchoredPosition;
    return {position.x, position.y, localZ};
}

void RectTransform::SetLocalPosition(Vector3 value) {
    // Applied as a difference, so the anchors stay put with or without a rectangle parent.
    Vector3 current = LocalPosition();
    anchoredPosition += Vector2{value.x - current.x, value.y - current.y};
    localZ = value.z;
    Notify();
}

Vector2 RectTransform::OffsetMin() const {
    return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2{1.0f, 1.0f} - pivot);
}

// Moves the lower-left corner and holds the upper-right: with pivot 0.5, a change of 10 takes
// width 100 to 90 and shifts the position by 5, so `OffsetMax` stays the same.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 change = value - OffsetMin();
    sizeDelta -= change;
    anchoredPosition += Vector2::Scale(change, Vector2{1.0f, 1.0f} - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 change = value - OffsetMax();
    sizeDelta += change;
    anchoredPosition += Vector2::Scale(change, pivot);
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {};
    anchoredPosition = {};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect rect = GetRect();
    return {TransformPoint({rect.x, rect.y, 0.0f}), TransformPoint({rect.x, rect.y + rect.height, 0.0f}),
            TransformPoint({rect.x + rect.width, rect.y + rect.height, 0.0f}),
            TransformPoint({rect.x + rect.width, rect.y, 0.0f})};
}

} // namespace engine
