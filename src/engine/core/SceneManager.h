#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Engine;

// Progress of an asynchronous scene load: `progress` runs from 0 to 1 and `isDone` is set in the frame the
// new scene has been built.
struct SceneLoadOperation {
    std::string sceneName;
    float progress = 0.0f;
    bool isDone = false;
};

// Scenes are functions that build their objects, registered by name. Loading one replaces the loaded
// scene: every root object not kept by DontDestroyOnLoad is destroyed first.
class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;

    explicit SceneManager(Engine& engine) : owner(&engine) {}

    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const { return builders.count(name) > 0; }
    // Replaces the loaded scene now. Raises engine::Error for a name nobody registered.
    void LoadScene(const std::string& name);
    // Replaces the loaded scene over the next frames, reporting progress. Raises for an unknown name.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene; }

    // Moves pending loads forward; the engine calls this once a frame in its update phase.
    void Advance();

    // Frames an asynchronous load takes before its scene is built.
    static constexpr int loadFrames = 3;

private:
    const Builder& BuilderOf(const std::string& name) const;

    Engine* owner;
    std::map<std::string, Builder> builders;
    std::string activeScene;
    std::shared_ptr<SceneLoadOperation> pending;
    int pendingFrames = 0;
};

} // namespace engine
