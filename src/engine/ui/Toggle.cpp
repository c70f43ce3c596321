/*
 * Keeps the check mark's active flag equal to the on/off state: a change of state, a new mark and
 * enabling each end in ShowGraphic.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <cassert>

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (isOn == value)
        return;
    // State and mark change before the listeners run, so a listener that reads IsOn or calls
    // SetIsOn itself starts from the new value.
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* value) {
    assert((!value || !transform().IsChildOf(value->transform())) &&
           "Toggle::SetGraphic: the check mark is shown and hidden by its object's active flag; put it on a "
           "child object, not on the toggle's object or a parent of it");
    checkMark.Set(value);
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable())
        SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic())
        mark->gameObject().SetActive(isOn);
}

} // namespace engine
