#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/math/Vector.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// A value in a range, shown left to right: the fill rectangle spans its parent from the left edge to the
// normalised value and the handle sits at it. While interactable, pressing and dragging the pointer sets the
// value from the pointer's place along the handle's (or else the fill's) parent rectangle.
class Slider : public Selectable, public PointerDragHandler {
public:
    // Raised with the new value whenever it changes, through the setters or the pointer.
    UiEvent<float> onValueChanged;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    bool WholeNumbers() const { return wholeNumbers; }
    // These keep the value in the new range, raising `onValueChanged` if it had to move.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool value);

    float Value() const { return value; }
    // Rounds to a whole number when `WholeNumbers`, then clamps to the range; raises the event on a change.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // The value as a fraction of the range, 0 at the minimum (also for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    RectTransform* FillRect() const { return fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(float newValue, bool notify);
    float Constrain(float input) const;
    void UpdateVisuals();
    void SetFromPointer(Vector2 worldPoint);

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    ObjectRef<RectTransform> fillRect;
    ObjectRef<RectTransform> handleRect;
};

} // namespace engine
