#pragma once

namespace engine {
class Engine;
class SceneManager;
} // namespace engine

namespace app {

inline constexpr const char* sdkDemoSceneName = "KovalinthSDKDemo";

// Registers the SDK test scene: the SDK's facade and the test panel over it.
void RegisterSdkDemoScene(engine::SceneManager& scenes);

// Starts the SDK test panel in place of the game: the substitute native side, the input the panel
// scrolls by, and the test scene.
void StartSdkDemo(engine::Engine& engine);

} // namespace app
