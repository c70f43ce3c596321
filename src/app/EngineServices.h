#pragma once

namespace engine {
class Engine;
}

namespace app {

// Adds the engine services a playable scene needs beyond those the Application makes (Screen, Camera,
// EventHub, Renderer, FontCache): Input, EventSystem, Physics2D, AudioSystem and Haptics. Needs the
// Application's EventHub and Camera; call it once per engine, before the first scene is built.
void AddPlayServices(engine::Engine& engine);

} // namespace app
