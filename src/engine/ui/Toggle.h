#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

// An on/off switch: a click while interactable flips `IsOn` and raises `onValueChanged` with the new value;
// its `graphic` (the check mark) is shown exactly while it is on, by its object's active flag.
class Toggle : public Selectable, public PointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Raises `onValueChanged` when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Graphic* graphic() const { return checkMark.Get(); }
    // The check mark; it must sit on an object of its own, below the toggle or elsewhere.
    void SetGraphic(Graphic* value);

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void ShowGraphic();

    bool isOn = true;
    ObjectRef<Graphic> checkMark;
};

} // namespace engine
