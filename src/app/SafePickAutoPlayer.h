#pragma once

#include "engine/core/Component.h"

namespace engine {
class Engine;
class Transform;
} // namespace engine

namespace game {
class MAds;
class MPopup;
class PerfectMatchPopup;
} // namespace game

namespace app {

// The built-in test player's part at the safe-pick game (--autoplay), playing as a person would through the
// same input path: it opens three safes, then collects them, or, every other game while an advertisement is
// ready, takes all six for the advertisement (collecting the three after all if the advertisement never
// pays out).
class SafePickAutoPlayer : public engine::Component {
public:
    static constexpr float lookSeconds = 0.7f;    // scaled: between two taps
    static constexpr float adWaitSeconds = 20.0f; // scaled: how long it waits for the advertisement's reward

    void Inject(engine::DiContainer& container) override;

protected:
    void Update() override;

private:
    // The next tap it would make in the open dialog.
    const engine::Transform* NextTap(const game::PerfectMatchPopup& dialog);
    const engine::Transform* ClosedSafe(const game::PerfectMatchPopup& dialog);

    game::MPopup* popupManager = nullptr;
    game::MAds* ads = nullptr;
    float looked = 0.0f;       // seconds, scaled, since the last tap
    float waitedForAd = -1.0f; // seconds, scaled, since it asked for the advertisement; -1: it did not
    int games = 0;             // games it finished
    bool dialogWasOpen = false;
};

// Adds the safe-pick game's test player to the scene, injected and active.
void AddSafePickAutoPlayer(engine::Engine& engine);

} // namespace app
