/*
 * Forwards spawning, despawning and clearing to the pool installer, and gathers despawned
 * instances under one transform. Initialize has to run first, since a name is found only once its
 * pool is installed. PreloadAsync spreads the making of spares over several frames.
 */
#include "game/managers/pool/MPool.h"

#include "engine/core/Transform.h"
#include "game/managers/pool/SpawnPoolInstaller.h"

namespace game {

MPool::MPool(engine::DiContainer& container)
    : container(container), spawnPool(container.Resolve<SpawnPoolInstaller>()),
      trash(container.Resolve<engine::Transform>("Trash")) {}

void MPool::Initialize() {
    spawnPool.InstallPools(container);
}

engine::Transform& MPool::SpawnAt(const std::string& name, engine::Vector3 position, engine::Vector3 scale,
                                  engine::Quaternion rotation, engine::Transform* parent) {
    return spawnPool.Spawn(name, position, scale, rotation, parent);
}

engine::Transform& MPool::Spawn(const std::string& name, engine::Transform* parent) {
    return spawnPool.Spawn(name, parent);
}

engine::Transform& MPool::SpawnByName(const std::string& name) {
    return spawnPool.Spawn(name);
}

void MPool::Despawn(engine::Transform& instance) {
    // Released first: an instance that is not handed out raises here, before its parent is
    // touched.
    spawnPool.Despawn(instance);
    instance.SetParent(&trash, true);
}

void MPool::Clear(const std::string& name) {
    spawnPool.Clear(name);
}

engine::Task<void> MPool::PreloadAsync(engine::Progress progress) {
    // Counted up front to give the fraction a fixed denominator: preloaded pools of 10 and 5 give
    // 15, and the last report is 15/15 = 1.
    int allPreloadItemCount = 0;
    for (const auto& declaration : spawnPool.BindPools())
        if (declaration->Preload)
            allPreloadItemCount += declaration->MaxSize;

    int preloadItemCount = 0;
    int sinceWait = 0;
    for (const auto& declaration : spawnPool.BindPools()) {
        if (!declaration->Preload)
            continue;
        for (int i = 0; i < declaration->MaxSize; ++i) {
            spawnPool.Preload(declaration->Name());
            ++preloadItemCount;
            // The count carries over from one pool to the next, so many small pools still share
            // one frame's limit.
            if (++sinceWait >= preloadPerFrame) {
                co_await engine::NextFrame{};
                sinceWait = 0;
            }
            if (progress)
                progress(static_cast<float>(preloadItemCount) / static_cast<float>(allPreloadItemCount));
        }
    }
}

} // namespace game
