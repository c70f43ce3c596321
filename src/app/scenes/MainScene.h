#pragma once

namespace engine {
class SceneManager;
}

namespace app {

// Registers the main scene ("Main"): the play screen with the places of the money and energy counters.
void RegisterMainScene(engine::SceneManager& scenes);

} // namespace app
