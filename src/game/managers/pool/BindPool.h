#pragma once

#include "engine/core/ObjectPool.h"
#include "engine/core/PrefabRegistry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// A pooled scene object together with its life, so that an instance destroyed elsewhere is recognised.
struct PooledObject {
    engine::GameObject* object = nullptr;
    std::weak_ptr<const void> lifetime;

    bool Alive() const { return object != nullptr && !lifetime.expired(); }
    bool operator==(const PooledObject& other) const { return object == other.object; }
};

// One pool declaration and, once installed, its pool: the template (whose name is the pool's name), whether
// a double release is checked, the initial room for spares, the most spares kept (also the number the boot
// preload makes) and whether the boot preload fills it.
struct BindPool {
    using Pool = engine::ObjectPool<PooledObject>;

    std::string groupTitle = "Object name: NULL";
    engine::Prefab transform;
    bool CollectionCheck = true;
    int DefaultCapacity = 10;
    int MaxSize = 10;
    bool Preload = false;
    std::unique_ptr<Pool> pool;

    BindPool() = default;
    BindPool(engine::Prefab templateObject, bool collectionCheck, int defaultCapacity, int maxSize,
             bool preload)
        : groupTitle(templateObject.name), transform(std::move(templateObject)),
          CollectionCheck(collectionCheck), DefaultCapacity(defaultCapacity), MaxSize(maxSize),
          Preload(preload) {}

    const std::string& Name() const { return transform.name; }

    // Makes the pool; a maximum size below 1 raises engine::Error and makes nothing.
    void CreatePool(Pool::CreateAction create, Pool::Action onGet, Pool::Action onRelease,
                    Pool::Action onDestroy, bool collectionCheck, int defaultCapacity, int maxSize) {
        pool = std::make_unique<Pool>(std::move(create), std::move(onGet), std::move(onRelease),
                                      std::move(onDestroy), collectionCheck, defaultCapacity, maxSize);
    }
};

// Several templates that share one set of pool settings.
struct BindPoolCollection {
    std::vector<engine::Prefab> transforms;
    bool CollectionCheck = true;
    int DefaultCapacity = 10;
    int MaxSize = 10;
    bool Preload = false;
};

} // namespace game
