#pragma once

#include "engine/math/Vector.h"
#include "game/managers/pool/BindPool.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class DiContainer;
class PrefabRegistry;
class Transform;
} // namespace engine

namespace game {

// The pool declarations (a data asset) and, once installed, the pools by template name and the registry of
// the instances handed out. Instances are made by the container, under the transform it binds as "Trash".
// Failures raise engine::Error to the caller and change nothing.
class SpawnPoolInstaller {
public:
    SpawnPoolInstaller() = default;
    SpawnPoolInstaller(std::vector<BindPool> bindPools, std::vector<BindPoolCollection> collectionsBindPools);
    SpawnPoolInstaller(const SpawnPoolInstaller&) = delete;
    SpawnPoolInstaller& operator=(const SpawnPoolInstaller&) = delete;

    // The declarations of the data file "SpawnPoolInstaller", with their templates taken from `templates` by
    // name. A missing or unreadable file, a declaration naming no registered template and one that keeps
    // fewer than 1 spare are logged; what can be read is kept, and every template left undeclared gets a
    // pool of the default size, not preloaded.
    static std::unique_ptr<SpawnPoolInstaller> Load(const engine::PrefabRegistry& templates);
    static std::unique_ptr<SpawnPoolInstaller> FromJson(const std::string& text,
                                                        const engine::PrefabRegistry& templates);

    // Declares a pool of the default size for every template of `templates` no declaration names, and logs
    // their names.
    void DeclareTheRest(const engine::PrefabRegistry& templates);

    // The declarations of the list, in order (those of the collections are not among them).
    const std::vector<std::shared_ptr<BindPool>>& BindPools() const { return bindPools; }

    // Builds a pool per template name: the collections' templates first, then the list; the first
    // declaration of a name wins and later ones are skipped. Running it again adds nothing installed already.
    void InstallPools(engine::DiContainer& container);

    // An instance of the pool `name` (a spare, or a new one), active, at world `position`, then under
    // `parent` (nullptr: a root that survives scene loads) keeping that position, with local `scale` and
    // world `rotation`. An undeclared name raises engine::Error.
    engine::Transform& Spawn(const std::string& name, engine::Vector3 position, engine::Vector3 scale,
                             engine::Quaternion rotation, engine::Transform* parent);
    // At the world origin, scale 1, no rotation.
    engine::Transform& Spawn(const std::string& name, engine::Transform* parent);
    engine::Transform& Spawn(const std::string& name);
    // Gives a handed-out instance back to its pool (deactivated; destroyed when the pool is full of spares).
    // An instance that is not handed out raises engine::Error.
    engine::Transform& Despawn(engine::Transform& instance);
    // Makes one new instance of the pool of `name` and keeps it as a spare, inactive and never handed out; an
    // undeclared name raises engine::Error.
    void Preload(const std::string& name);
    // Destroys the spares of the pool of `name`; an undeclared name raises engine::Error.
    void Clear(const std::string& name);
    // Gives back every instance handed out, the latest first; they stay where they are.
    void DespawnAll();

private:
    BindPool::Pool& PoolOf(const std::string& name); // an undeclared name raises engine::Error
    struct Spawned {
        std::string name;
        std::weak_ptr<const void> lifetime;
        std::uint64_t order = 0;
    };

    void Install(const std::shared_ptr<BindPool>& declaration, engine::DiContainer& container,
                 engine::Transform& parent);

    std::vector<std::shared_ptr<BindPool>> bindPools;
    std::vector<BindPoolCollection> collectionsBindPools;
    std::unordered_map<std::string, std::shared_ptr<BindPool>> nameDictonary;
    std::unordered_map<engine::Transform*, Spawned> spawnedTransforms;
    std::uint64_t spawnCount = 0;
};

} // namespace game
