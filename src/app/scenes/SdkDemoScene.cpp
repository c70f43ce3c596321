#include "app/scenes/SdkDemoScene.h"

#include "app/EngineServices.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/EventHub.h"
#include "engine/render/Camera.h"
#include "native/NativeSide.h"
#include "sdk/base/KovalinthSDK.h"
#include "sdk/demo/KovalinthSDKDemo.h"

namespace app {

namespace {

void BuildSdkDemoScene(engine::Engine& engine) {
    engine::World& world = engine.world();
    world.CreateObject("KovalinthSDK").AddComponent<sdk::KovalinthSDK>();
    world.CreateObject("KovalinthSDKDemo").AddComponent<sdk::KovalinthSDKDemo>();
}

} // namespace

void RegisterSdkDemoScene(engine::SceneManager& scenes) {
    scenes.Register(sdkDemoSceneName, BuildSdkDemoScene);
}

void StartSdkDemo(engine::Engine& engine) {
    EnsureService<engine::Input>(engine, engine, engine.Service<engine::EventHub>(),
                                 engine.Service<engine::Camera>());
    native::NativeSide::Install(engine);
    RegisterSdkDemoScene(engine.Scenes());
    engine.Scenes().LoadScene(sdkDemoSceneName);
}

} // namespace app
