#include "app/EngineServices.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/EventHub.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

#include <cassert>

namespace app {

void AddPlayServices(engine::Engine& engine) {
    using namespace engine;
    assert(!engine.TryService<Input>() &&
           "AddPlayServices: the engine has its play services already; call it once, at start");
    const Camera& camera = engine.Service<Camera>();
    Input& input = engine.EmplaceService<Input>(engine, engine.Service<EventHub>(), camera);
    // After Input: it reads the pointer Input rolled in the same input phase.
    engine.EmplaceService<EventSystem>(engine, input, camera);
    engine.EmplaceService<Physics2D>(engine);
    engine.EmplaceService<AudioSystem>(engine.time());
    engine.EmplaceService<Haptics>(engine.time());
}

} // namespace app
