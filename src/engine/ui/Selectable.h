#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

// The tints a selectable gives its target graphic in each state; each multiplies the graphic's own colour.
struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// Base of the controls a player presses (buttons, toggles, sliders): the interactable flag, the pressed
// state and the tint of a target graphic. A control that is not interactable still receives the pointer's
// events from the event system and ignores them; a disabled component receives none. Subclasses that
// override a hook or a pointer handler call this class's first.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    // Read when the state changes next.
    ColorBlock colors;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    // Held down by the pointer while interactable.
    bool IsPressed() const { return interactable && pointerDown && IsActiveAndEnabled(); }

    // The graphic tinted by the state; by default the graphic on this object, if there is one when the
    // component awakes.
    Graphic* TargetGraphic() const { return targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color CurrentTint() const;
    void ApplyTint(Color tint);

    bool interactable = true;
    bool pointerDown = false;
    ObjectRef<Graphic> targetGraphic;
    // The graphic's colour before the tint, taken anew whenever someone else changed the colour.
    Color baseColor;
    Color appliedColor;
    const Graphic* tintedGraphic = nullptr;
};

} // namespace engine
