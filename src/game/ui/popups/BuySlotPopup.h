#pragma once

#include "engine/core/ObjectRef.h"
#include "game/ui/popups/Popup.h"

namespace engine {
class Button;
}

namespace game {

class MData;

// A small dialog whose button adds one to the saved slot counter and closes. No code of the game opens it.
class BuySlotPopup : public Popup {
public:
    // Set up by the scene.
    engine::ObjectRef<engine::Button> buyButton;

    void Inject(engine::DiContainer& container) override;

protected:
    void Start() override;

private:
    MData* data = nullptr;
};

} // namespace game
