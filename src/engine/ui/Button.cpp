/*
 * Passes a pointer click on to onClick only while the button is enabled and interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable())
        onClick.Invoke();
}

} // namespace engine
