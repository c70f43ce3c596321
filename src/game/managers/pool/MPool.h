#pragma once

#include "engine/di/DiContainer.h"
#include "engine/math/Vector.h"
#include "engine/routine/Task.h"

#include <string>

namespace engine {
class Transform;
}

namespace game {

class SpawnPoolInstaller;

// The pool service: installs the declared pools, hands out instances by template name, takes them back
// under the "Trash" parent, and fills the preloaded pools during boot.
class MPool : public engine::IInitializable, public engine::IDisposableService {
public:
    // Resolves the pool declarations and the transform bound as "Trash".
    explicit MPool(engine::DiContainer& container);

    // Installs the pools.
    void Initialize() override;
    void Dispose() override {}

    // See SpawnPoolInstaller::Spawn; an undeclared name raises engine::Error.
    engine::Transform& SpawnAt(const std::string& name, engine::Vector3 position, engine::Vector3 scale,
                               engine::Quaternion rotation, engine::Transform* parent);
    // At the world origin (not the parent's), scale 1, no rotation.
    engine::Transform& Spawn(const std::string& name, engine::Transform* parent);
    engine::Transform& SpawnByName(const std::string& name);
    // Gives the instance back and moves it under "Trash", keeping its world position. An instance that is not
    // handed out raises engine::Error.
    void Despawn(engine::Transform& instance);
    // Destroys the spares of the pool of `name`, for a template not needed for a long while; an undeclared
    // name raises engine::Error.
    void Clear(const std::string& name);

    // Makes MaxSize instances of every preloaded declaration of the list as inactive spares (never drawn nor
    // simulated), at most 10 a frame, reporting the fraction made after each.
    engine::Task<void> PreloadAsync(engine::Progress progress);

    // Instances made between two waits of the preload.
    static constexpr int preloadPerFrame = 10;

private:
    engine::DiContainer& container;
    SpawnPoolInstaller& spawnPool;
    engine::Transform& trash;
};

} // namespace game
