#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Engine;
class Transform;
} // namespace engine

namespace game {
class MPopup;
} // namespace game

namespace app {

// The built-in test player's part in the intro and the tutorial (--autoplay), as a new player meets them:
// it skips the intro, taps where the hand points while a highlight shows and dismisses the safe-pick slide.
class TutorialAutoPlayer : public engine::Component {
public:
    static constexpr float lookSeconds = 0.8f; // scaled: how long it looks before it taps

    void Inject(engine::DiContainer& container) override;

protected:
    void Update() override;

private:
    // The world point it would tap now, or nothing while neither the intro nor the tutorial asks for a tap.
    bool NextTap(engine::Vector2& point) const;

    game::MPopup* popupManager = nullptr;
    float looked = 0.0f; // seconds, scaled, at the current request
};

// Adds the tutorial's test player to the scene, injected and active.
void AddTutorialAutoPlayer(engine::Engine& engine);

} // namespace app
