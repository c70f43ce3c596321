#pragma once

#include "engine/core/Engine.h"

#include <utility>

namespace app {

// The engine's service of type T, made from `args` and added first when the engine has none.
template <typename T, typename... Args> T& EnsureService(engine::Engine& engine, Args&&... args) {
    if (T* existing = engine.TryService<T>())
        return *existing;
    return engine.EmplaceService<T>(std::forward<Args>(args)...);
}

// Adds the engine services a playable scene needs beyond those the Application makes (Screen, Camera,
// EventHub, Renderer, FontCache): Input, EventSystem, Physics2D, AudioSystem and Haptics, each unless the
// engine has it already. Needs the EventHub and the Camera.
void AddPlayServices(engine::Engine& engine);

} // namespace app
