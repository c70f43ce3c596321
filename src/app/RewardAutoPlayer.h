#pragma once

#include "app/AutoPlayTaps.h"

namespace engine {
class Engine;
class Transform;
} // namespace engine

namespace game {
class MAds;
class MPopup;
} // namespace game

namespace app {

// The built-in test player's part at the low-energy dialog (--autoplay), through the same input path as a
// person: on even visits it takes the advertisement, on odd ones the wheel (also when no advertisement is
// ready, or one was asked for and did not come), and it spins the wheel.
class RewardAutoPlayer : public LookThenTap {
public:
    void Inject(engine::DiContainer& container) override;

protected:
    void Update() override;
    const engine::Transform* NextTap() const override;

private:
    // Counts a new visit when the low-energy dialog has just opened, and how long it has waited there.
    void FollowVisits();
    const engine::Transform* NextTapAtLowEnergy() const;
    bool AdPlays() const;

    game::MPopup* popupManager = nullptr;
    game::MAds* ads = nullptr;
    int visit = -1; // of the low-energy dialog, the first is 0
    bool lowEnergyShown = false;
    float waited = 0.0f; // seconds, scaled, at the low-energy dialog in this visit while no ad played
};

// Adds the reward dialogs' test player to the scene, injected and active.
void AddRewardAutoPlayer(engine::Engine& engine);

} // namespace app
