#pragma once

#include "app/AutoPlayTaps.h"

namespace engine {
class Engine;
} // namespace engine

namespace game {
class MPopup;
} // namespace game

namespace app {

// The built-in test player's part in the intro and the tutorial (--autoplay), as a new player meets them:
// it skips the intro, taps where the hand points while a highlight shows and dismisses the safe-pick slide.
class TutorialAutoPlayer : public LookThenTap {
public:
    void Inject(engine::DiContainer& container) override;

protected:
    const engine::Transform* NextTap() const override;

private:
    game::MPopup* popupManager = nullptr;
};

// Adds the tutorial's test player to the scene, injected and active.
void AddTutorialAutoPlayer(engine::Engine& engine);

} // namespace app
