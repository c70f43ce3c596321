/*
 * Holds a number within a range and shows it by moving the anchors of a fill and a handle. Setters
 * and pointer input both end in Set, which constrains the value, updates the visuals and then
 * raises the event. Pointer positions become a fraction of the track first.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetMinValue(float newValue) {
    if (minValue == newValue)
        return;
    minValue = newValue;
    // Setting the old value again fits it to the new range: 0.8 becomes 0.5 when the maximum drops
    // to 0.5. Even an unchanged value needs this, as its fraction moves.
    Set(value, true);
}

void Slider::SetMaxValue(float newValue) {
    if (maxValue == newValue)
        return;
    maxValue = newValue;
    Set(value, true);
}

void Slider::SetWholeNumbers(bool newValue) {
    if (wholeNumbers == newValue)
        return;
    wholeNumbers = newValue;
    Set(value, true);
}

void Slider::SetValue(float newValue) {
    Set(newValue, true);
}

void Slider::SetValueWithoutNotify(float newValue) {
    Set(newValue, false);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue)
        return 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect.Set(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect.Set(rect);
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsActiveAndEnabled() && IsInteractable())
        SetFromPointer(data.worldPosition);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable())
        SetFromPointer(data.worldPosition);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::Set(float newValue, bool notify) {
    // NaN would pass through the clamp and, being unequal to itself, count as a change every time.
    if (std::isnan(newValue)) {
        Log::Warning("Slider \"{}\": the value is not a number; using the minimum {}", gameObject().Name(),
                     minValue);
        newValue = minValue;
    }
    float constrained = Constrain(newValue);
    bool changed = constrained != value;
    value = constrained;
    UpdateVisuals();
    // The event comes last, so a listener that reads or sets the value finds the slider up to
    // date.
    if (changed && notify)
        onValueChanged.Invoke(value);
}

float Slider::Constrain(float input) const {
    // std::clamp needs ordered bounds, and the minimum may exceed the maximum. With bounds 0 and
    // 2.5, whole numbers turn 2.7 into 3, then 2.5.
    float low = std::min(minValue, maxValue);
    float high = std::max(minValue, maxValue);
    // Rounding first keeps a whole-number slider with fractional bounds inside its range.
    return std::clamp(wholeNumbers ? std::round(input) : input, low, high);
}

void Slider::UpdateVisuals() {
    float fraction = NormalizedValue();
    if (RectTransform* fill = FillRect()) {
        fill->SetAnchorMin({0.0f, 0.0f});
        fill->SetAnchorMax({fraction, 1.0f});
    }
    if (RectTransform* handle = HandleRect()) {
        handle->SetAnchorMin({fraction, 0.0f});
        handle->SetAnchorMax({fraction, 1.0f});
    }
}

void Slider::SetFromPointer(Vector2 worldPoint) {
    RectTransform* moving = HandleRect() ? HandleRect() : FillRect();
    // The parent is the track because the handle or fill itself moves with the value.
    auto* track = moving ? dynamic_cast<RectTransform*>(moving->Parent()) : nullptr;
    if (!track)
        return; // nothing shows where along the range the pointer is
    Rect rect = track->GetRect();
    if (rect.width <= 0.0f)
        return;
    Vector3 local = track->InverseTransformPoint(worldPoint);
    // With a left edge at -100 and a width of 200, a local x of 50 gives 0.75; points beyond the
    // ends are clamped by SetNormalizedValue.
    SetNormalizedValue((local.x - rect.x) / rect.width);
}

} // namespace engine
