/*
 * Takes an engine up to the request for the boot scene. Each step leans on earlier ones: the
 * camera is made from the screen, the play services need the camera and the event hub, and the
 * project-wide context needs the sprite library and the audio system. A service the engine already
 * has is kept.
 */
#include "app/Game.h"

#include "app/ApplicationPause.h"
#include "app/EngineServices.h"
#include "app/ProjectContext.h"
#include "app/StoreReport.h"
#include "app/art/SpriteLibrary.h"
#include "app/scenes/BootScene.h"
#include "app/scenes/MainScene.h"
#include "engine/core/Engine.h"
#include "engine/platform/EventHub.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "native/NativeSide.h"
#include "sdk/base/KovalinthSDK.h"

#include <memory>

namespace app {

ProjectContext& StartGame(engine::Engine& engine, const GameOptions& options) {
    auto& screen = EnsureService<engine::Screen>(engine);
    EnsureService<engine::Camera>(engine, screen);
    auto& hub = EnsureService<engine::EventHub>(engine);
    AddPlayServices(engine);
    EnsureService<SpriteLibrary>(engine);
    native::NativeSide::Install(engine);
    // Every running component hears of it, the SDK's facade among them.
    hub.Subscribe([pause = std::make_shared<ApplicationPause>([&engine](bool paused) {
                       engine.NotifyApplicationPause(paused);
                   })](const SDL_Event& event) { pause->OnEvent(event); });

    // Both names must be known before LoadScene below asks for the boot scene.
    RegisterBootScene(engine.Scenes());
    RegisterMainScene(engine.Scenes());
    // Made without looking for an existing one, unlike the services above.
    auto& context = engine.EmplaceService<ProjectContext>(engine, options.dataDir);
    if (options.logCommits)
        LogCommits(context.Store());
    engine.Scenes().LoadScene(bootSceneName);
    return context;
}

} // namespace app
