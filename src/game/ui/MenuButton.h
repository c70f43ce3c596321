#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Button;
}

namespace game {

class MPopup;

// The heads-up display's menu button: a click opens the settings dialog.
class MenuButton : public engine::Component {
public:
    // Set up by the scene.
    engine::ObjectRef<engine::Button> button;

    void Inject(engine::DiContainer& container) override;

protected:
    void Start() override;

private:
    MPopup* popupManager = nullptr;
};

} // namespace game
