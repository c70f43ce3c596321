/*
 * Keeps a control's pressed and interactable state and, when it changes, multiplies the matching
 * tint into the target graphic's colour.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    if (interactable == value)
        return;
    interactable = value;
    if (IsActiveAndEnabled())
        ApplyTint(CurrentTint());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic.Set(graphic);
    if (IsActiveAndEnabled())
        ApplyTint(CurrentTint());
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pointerDown = true;
    ApplyTint(CurrentTint());
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pointerDown = false;
    ApplyTint(CurrentTint());
}

void Selectable::Awake() {
    if (!targetGraphic.Get())
        SetTargetGraphic(gameObject().GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    ApplyTint(CurrentTint());
}

void Selectable::OnDisable() {
    // A disabled component gets no release event, so the press is dropped here.
    pointerDown = false;
    ApplyTint(colors.normalColor);
}

Color Selectable::CurrentTint() const {
    if (!interactable)
        return colors.disabledColor;
    return pointerDown ? colors.pressedColor : colors.normalColor;
}

void Selectable::ApplyTint(Color tint) {
    Graphic* graphic = TargetGraphic();
    if (!graphic)
        return;
    // A colour other than the one last written was set from outside and becomes the new base.
    // Tinting always starts from the base, so tints don't pile up: 0.5 pressed at 0.78 shows 0.39,
    // and release restores 0.5.
    if (graphic != tintedGraphic || graphic->color != appliedColor) {
        baseColor = graphic->color;
        tintedGraphic = graphic;
    }
    appliedColor = baseColor * tint;
    graphic->color = appliedColor;
}

} // namespace engine
