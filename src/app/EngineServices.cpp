#include "app/EngineServices.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/EventHub.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace app {

void AddPlayServices(engine::Engine& engine) {
    using namespace engine;
    const Camera& camera = engine.Service<Camera>();
    Input& input = EnsureService<Input>(engine, engine, engine.Service<EventHub>(), camera);
    // After Input: it reads the pointer Input rolled in the same input phase.
    EnsureService<EventSystem>(engine, engine, input, camera);
    EnsureService<Physics2D>(engine, engine);
    EnsureService<AudioSystem>(engine, engine.time());
    EnsureService<Haptics>(engine, engine.time());
}

} // namespace app
