#pragma once

#include "app/AutoPlayTaps.h"

namespace engine {
class Engine;
} // namespace engine

namespace game {
class MPopup;
class TutorialPopup;
} // namespace game

namespace app {

// The built-in test player's part in the intro and the tutorial (--autoplay), as a new player meets them:
// it skips the intro, taps where the hand points while a highlight shows (once no dialog covers it) and
// dismisses the safe-pick slide.
class TutorialAutoPlayer : public LookThenTap {
public:
    void Inject(engine::DiContainer& container) override;

protected:
    const engine::Transform* NextTap() const override;

private:
    // Whether a dialog that opened during the guided step lies over the hole.
    bool DialogOverHole(const game::TutorialPopup& tutorial) const;

    game::MPopup* popupManager = nullptr;
};

// Adds the tutorial's test player to the scene, injected and active.
void AddTutorialAutoPlayer(engine::Engine& engine);

} // namespace app
