#pragma once

namespace engine {
class SceneManager;
}

namespace app {

inline constexpr const char* bootSceneName = "Boot";

// Registers the boot scene: the loading screen with its progress bar and the preloader that fills the pools
// and loads "Main".
void RegisterBootScene(engine::SceneManager& scenes);

} // namespace app
