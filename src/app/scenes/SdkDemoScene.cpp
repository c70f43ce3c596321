/*
 * Starts the SDK demo as a scene of its own. The start function sets up input, the native side and
 * a stored key-value file as engine services, then registers and loads the scene, whose builder
 * creates the SDK facade and the demo panel. The store must be registered before the scene loads,
 * because the builder looks it up and hands the facade a plain pointer to it.
 */
#include "app/scenes/SdkDemoScene.h"

#include "app/EngineServices.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/EventHub.h"
#include "engine/render/Camera.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/KeyValueStore.h"
#include "native/NativeSide.h"
#include "sdk/base/KovalinthSDK.h"
#include "sdk/demo/KovalinthSDKDemo.h"

#include <memory>
#include <utility>

namespace app {

namespace {

// The player's store, kept for the panel's facade as the game keeps it for its own.
struct SdkDemoStore {
    explicit SdkDemoStore(std::unique_ptr<engine::KeyValueStore> opened) : store(std::move(opened)) {}
    std::unique_ptr<engine::KeyValueStore> store;
};

void BuildSdkDemoScene(engine::Engine& engine) {
    engine::World& world = engine.world();
    // The store is optional: if the scene is built without it, the facade receives a null pointer.
    SdkDemoStore* kept = engine.TryService<SdkDemoStore>();
    world.CreateObject("KovalinthSDK").AddComponent<sdk::KovalinthSDK>(kept ? kept->store.get() : nullptr);
    auto& panel = world.CreateObject("KovalinthSDKDemo").AddComponent<sdk::KovalinthSDKDemo>();
    const auto* options = engine.TryService<engine::CommandLine>();
    panel.hasTestWeb = options && options->HasFlag("--sdk-web-ads");
}

} // namespace

void RegisterSdkDemoScene(engine::SceneManager& scenes) {
    scenes.Register(sdkDemoSceneName, BuildSdkDemoScene);
}

void StartSdkDemo(engine::Engine& engine) {
    EnsureService<engine::Input>(engine, engine, engine.Service<engine::EventHub>(),
                                 engine.Service<engine::Camera>());
    native::NativeSide::Install(engine);
    const auto* options = engine.TryService<engine::CommandLine>();
    // The wrapper service owns the store, and the frame handler and the facade merely refer to it,
    // so the service must outlive both. Without a command line an empty directory name is passed.
    engine::KeyValueStore& store =
        *EnsureService<SdkDemoStore>(engine, engine::KeyValueStore::Open(engine::DataDirectory::StoreFile(
                                                 options ? options->dataDir.string() : std::string())))
             .store;
    // Saving waits for the end of the frame, so several requests within one frame lead to a single
    // save.
    engine.AddPhaseHandler(engine::FramePhase::FrameEnd, [&store] { store.SaveIfRequested(); });
    RegisterSdkDemoScene(engine.Scenes());
    engine.Scenes().LoadScene(sdkDemoSceneName);
}

} // namespace app
