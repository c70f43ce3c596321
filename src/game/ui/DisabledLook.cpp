/*
 * Polls the control after each frame's updates and calls Apply when its state differs from the one
 * last shown; OnEnable runs the same check at once, so the object does not wait for its first
 * LateUpdate.
 */
#include "game/ui/DisabledLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace game {

void DisabledLook::Awake() {
    if (!control.Get())
        control = gameObject().GetComponent<engine::Selectable>();
    if (!face.Get())
        face = gameObject().GetComponent<engine::Image>();
    if (engine::Image* image = face.Get())
        enabledSprite = image->sprite;
}

void DisabledLook::OnEnable() {
    LateUpdate();
}

void DisabledLook::LateUpdate() {
    const engine::Selectable* selectable = control.Get();
    const bool disabled = selectable && !selectable->IsInteractable();
    if (disabled != shownDisabled)
        Apply(disabled);
}

// Must run on changes alone: a second call with true would store the dimmed alphas as the
// originals. An alpha of 0.8 becomes 0.36 at 0.45 and returns to 0.8. The saved values match
// `dimmed` by index, so that list must keep its order and size while disabled.
void DisabledLook::Apply(bool disabled) {
    shownDisabled = disabled;
    if (engine::Image* image = face.Get())
        image->sprite = disabled ? disabledSprite : enabledSprite;
    if (disabled)
        restAlphas.clear();
    for (std::size_t i = 0; i < dimmed.size(); ++i) {
        engine::Graphic* graphic = dimmed[i].Get();
        if (disabled)
            restAlphas.push_back(graphic ? graphic->color.a : 1.0f);
        if (graphic)
            graphic->color.a = disabled ? restAlphas[i] * dimAlpha : restAlphas[i];
    }
}

} // namespace game
