#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace game {

// The tutorial's hand: while shown it taps toward its target, pressing in and lifting again without end, on
// unscaled time so that it moves while the game is paused.
class PointingHand : public engine::Component {
public:
    static constexpr float tapSeconds = 0.45f; // one press or one lift, unscaled
    static constexpr float pressScale = 0.86f;

    // Where the press moves the hand, canvas pixels from its rest position.
    engine::Vector2 pressOffset{-26.0f, 26.0f};

    // Starts the tapping again from the rest position.
    void Restart();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Stop();

    engine::Vector3 restPosition;
};

} // namespace game
