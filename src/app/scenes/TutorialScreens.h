#pragma once

namespace engine {
class Engine;
class RectTransform;
} // namespace engine

namespace app {

// What the tutorial points at, built by the other screens.
struct TutorialTargets {
    engine::RectTransform* doubleBoost = nullptr;   // the board's doubling boost button
    engine::RectTransform* magnetBoost = nullptr;   // the board's magnet boost button
    engine::RectTransform* upgradeButton = nullptr; // the chapter screen's button to the chapter list
};

// Builds the tutorial overlay over every other screen and the intro over it, injected and active: the
// intro plays at once.
void BuildTutorialScreens(engine::Engine& engine, const TutorialTargets& targets);

} // namespace app
