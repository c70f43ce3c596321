#include "app/Game.h"

#include "app/ProjectContext.h"
#include "app/art/SpriteLibrary.h"
#include "app/scenes/BootScene.h"
#include "app/scenes/MainScene.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/EventHub.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace app {

namespace {

template <typename T, typename... Args> T& EnsureService(engine::Engine& engine, Args&&... args) {
    if (T* existing = engine.TryService<T>())
        return *existing;
    return engine.EmplaceService<T>(std::forward<Args>(args)...);
}

} // namespace

ProjectContext& StartGame(engine::Engine& engine, const GameOptions& options) {
    auto& screen = EnsureService<engine::Screen>(engine);
    auto& camera = EnsureService<engine::Camera>(engine, screen);
    auto& hub = EnsureService<engine::EventHub>(engine);
    auto& input = EnsureService<engine::Input>(engine, engine, hub, camera);
    EnsureService<engine::EventSystem>(engine, engine, input, camera);
    EnsureService<engine::Physics2D>(engine, engine);
    EnsureService<engine::Haptics>(engine, engine.time());
    EnsureService<SpriteLibrary>(engine);

    RegisterBootScene(engine.Scenes());
    RegisterMainScene(engine.Scenes());
    auto& context = engine.EmplaceService<ProjectContext>(engine, options.dataDir);
    engine.Scenes().LoadScene(bootSceneName);
    return context;
}

} // namespace app
