#pragma once

#include "engine/core/ObjectRef.h"
#include "game/ui/popups/Popup.h"

namespace engine {
class Button;
}

namespace game {

class MData;

// A setback dialog with a restart and a reward button that no code of the game uses; no code opens it.
class OuchPopup : public Popup {
public:
    // Set up by the scene.
    engine::ObjectRef<engine::Button> restartButton;
    engine::ObjectRef<engine::Button> rewardButton;

    void Inject(engine::DiContainer& container) override;

private:
    MData* data = nullptr;
};

} // namespace game
