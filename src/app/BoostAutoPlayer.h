#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/constants/BoostType.h"

#include <array>

namespace engine {
class Button;
class Engine;
class Transform;
} // namespace engine

namespace game {
class BoostButtonView;
class MAds;
class MGame;
class MPopup;
} // namespace game

namespace app {

// The built-in test player's use of the boosts (--autoplay), through the same input path as a player: now
// and then during a round it taps an unlocked boost button: the magnet when the pile is high, the crowbar
// when the box is crowded, the doubling coin at random. At the offer of a used-up boost it takes the
// advertisement on the first visit and declines on the next, and so on in turn; it declines when no
// advertisement is ready, and declines after all when the one it asked for has not paid out in a while.
class BoostAutoPlayer : public engine::Component {
public:
    static constexpr float lookSeconds = 5.0f;      // scaled: between two looks at the board
    static constexpr int crowdedItems = 12;         // items on the field that make the box crowded
    static constexpr float doublingChance = 0.2f;   // at a look that calls for neither magnet nor crowbar
    static constexpr float readOfferSeconds = 1.0f; // scaled: how long it looks at the offer
    static constexpr float adWaitSeconds = 20.0f;   // scaled: how long it waits for the advertisement's reward

    // Set up by the scene: the buttons by BoostType, and the height above which an item makes the pile
    // high (world units).
    std::array<engine::ObjectRef<game::BoostButtonView>, game::BoostTypeCount> buttons;
    float highPileY = 0.0f;

    void Inject(engine::DiContainer& container) override;

protected:
    void Update() override;

private:
    // Answers the boost offer when it is up; false when it is not.
    bool AnswerOffer();
    // Taps one of the offer's buttons and starts the wait for what it does.
    void TapOffer(const engine::Button* answer);
    // The boost the board calls for now, if any.
    bool Choose(game::BoostType& type);
    void Tap(const engine::Transform& part);

    game::MPopup* popupManager = nullptr;
    game::MGame* game = nullptr;
    game::MAds* ads = nullptr;
    float untilLook = lookSeconds; // seconds, scaled
    float offerShown = 0.0f;       // seconds, scaled, since the offer opened or since it was answered
    bool offerAnswered = false;    // this opening of the offer
    int offerVisits = 0;
};

// Adds the boosts' test player to the scene, injected and active.
void AddBoostAutoPlayer(engine::Engine& engine,
                        const std::array<game::BoostButtonView*, game::BoostTypeCount>& buttons);

} // namespace app
