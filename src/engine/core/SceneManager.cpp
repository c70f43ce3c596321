/*
 * Swaps scenes by destroying the old one's roots and running the builder registered for the new
 * one. A load is either done at once, or held in `pending` and counted forward by `Advance`, which
 * ends in the same `LoadScene`.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/log/Log.h"
#include "engine/platform/FreedMemory.h"

namespace engine {

void SceneManager::Register(const std::string& name, Builder builder) {
    builders[name] = std::move(builder);
}

const SceneManager::Builder& SceneManager::BuilderOf(const std::string& name) const {
    auto it = builders.find(name);
    if (it == builders.end())
        throw Error("SceneManager: no scene named \"" + name +
                    "\" is registered; register it before loading it");
    return it->second;
}

void SceneManager::LoadScene(const std::string& name) {
    // Looked up first: an unknown name throws while the current scene is still whole.
    const Builder& builder = BuilderOf(name);
    owner->world().UnloadSceneObjects();
    activeScene = name;
    Log::Info("[SceneManager]: loading scene \"{}\"", name);
    builder(*owner);
    // What the last scene and the loading of this one freed goes back to the system.
    ReturnFreedMemory();
    Log::Info("[SceneManager]: scene \"{}\" built", name);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    BuilderOf(name);
    // Only one load is held; a replaced operation no longer advances and its `isDone` stays false.
    if (pending)
        Log::Warning("[SceneManager]: load of \"{}\" replaces the pending load of \"{}\"", name,
                     pending->sceneName);
    pending = std::make_shared<SceneLoadOperation>();
    pending->sceneName = name;
    pendingFrames = 0;
    return pending;
}

void SceneManager::Advance() {
    if (!pending)
        return;
    auto operation = pending;
    if (++pendingFrames < loadFrames) {
        // With `loadFrames` 3 the calls report 0.45, then 0.9, and the third builds the scene.
        operation->progress = 0.9f * static_cast<float>(pendingFrames) / static_cast<float>(loadFrames - 1);
        return;
    }
    // Cleared before the build, so that a load a builder requests through `LoadSceneAsync` is not
    // wiped.
    pending.reset();
    LoadScene(operation->sceneName);
    operation->progress = 1.0f;
    operation->isDone = true;
}

} // namespace engine
