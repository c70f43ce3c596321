#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A pressable control that raises `onClick` when the pointer is pressed and released over it while it is
// interactable. Behaviours that extend it (a squash on press) override the pointer handlers and call these
// first.
class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

} // namespace engine
