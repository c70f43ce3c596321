#pragma once

#include "engine/core/ObjectRef.h"
#include "game/ui/popups/Popup.h"

namespace engine {
class Button;
}

namespace game {

class MData;

// A win dialog whose button asks for a restart of the game and closes. No code of the game opens it.
class WinPopup : public Popup {
public:
    // Set up by the scene.
    engine::ObjectRef<engine::Button> nextButton;

    void Inject(engine::DiContainer& container) override;

protected:
    void Start() override;

private:
    MData* data = nullptr;
};

} // namespace game
