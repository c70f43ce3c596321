#pragma once

namespace engine {
class SceneManager;
}

namespace app {

// Registers the main scene ("Main"): the play screen with the money and energy counters at the top of the
// safe area.
void RegisterMainScene(engine::SceneManager& scenes);

} // namespace app
