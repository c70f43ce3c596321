#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Engine;
class Transform;
} // namespace engine

namespace app {

// What the built-in test players share: which buttons a player could press, a tap on a screen part through
// the player's input path, and the rhythm of a player who looks at a screen before each tap.

// The button's transform when a player could press it now; nullptr otherwise.
const engine::Transform* Pressable(const engine::Button* button);
// Taps the middle of a screen part (a rectangle transform).
void TapCentre(engine::Engine& engine, const engine::Transform& part);

// A test player that taps what `NextTap` names once it has looked at it for `lookSeconds`.
class LookThenTap : public engine::Component {
public:
    static constexpr float lookSeconds = 0.8f; // scaled

protected:
    void Update() override;
    // The next tap it would make, or nothing while there is nothing to do.
    virtual const engine::Transform* NextTap() const = 0;

private:
    float looked = 0.0f; // seconds, scaled, at the current target
};

} // namespace app
