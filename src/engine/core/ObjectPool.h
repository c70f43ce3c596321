#pragma once

#include "engine/core/Error.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A pool of reusable instances (handles such as pointers to scene objects). Get takes the spare released
// last, or creates one; Release keeps the instance as a spare while fewer than `maxSize` are held and
// destroys it otherwise. Absent actions are skipped. The pool never destroys spares on its own: call
// Clear. Main thread only.
template <std::equality_comparable T> class ObjectPool {
public:
    using CreateAction = std::function<T()>;
    using Action = std::function<void(T&)>;

    // `defaultCapacity`: spares room reserved up front; `maxSize`: most spares kept, at least 1.
    // `collectionCheck`: releasing an instance that is already a spare raises engine::Error.
    explicit ObjectPool(CreateAction create, Action onGet = {}, Action onRelease = {}, Action onDestroy = {},
                        bool collectionCheck = true, int defaultCapacity = 10, int maxSize = 10000)
        : create(std::move(create)), onGet(std::move(onGet)), onRelease(std::move(onRelease)),
          onDestroy(std::move(onDestroy)), collectionCheck(collectionCheck), maxSize(maxSize) {
        if (!this->create) {
            throw Error("ObjectPool: a create action is required");
        }
        if (maxSize < 1) {
            throw Error("ObjectPool: maxSize " + std::to_string(maxSize) +
                        " is below 1; keep at least one spare");
        }
        spares.reserve(static_cast<std::size_t>(std::clamp(defaultCapacity, 0, maxSize)));
    }

    T Get() {
        T instance = spares.empty() ? CreateNew() : TakeSpare();
        if (onGet) {
            onGet(instance);
        }
        return instance;
    }

    void Release(T instance) {
        if (collectionCheck && std::find(spares.begin(), spares.end(), instance) != spares.end()) {
            throw Error("ObjectPool: an instance was released twice; release each instance once per Get");
        }
        if (onRelease) {
            onRelease(instance);
        }
        if (CountInactive() < maxSize) {
            spares.push_back(std::move(instance));
            return;
        }
        Destroy(instance);
    }

    // Makes a new instance and keeps it as a spare, as one taken and given back at once would be: the release
    // action runs, the get action does not. Beyond `maxSize` spares it is destroyed at once.
    void Prewarm() { Release(CreateNew()); }

    // Destroys every spare.
    void Clear() {
        auto held = std::exchange(spares, {});
        for (auto& instance : held) {
            Destroy(instance);
        }
    }

    // Instances made by the pool and not destroyed, handed out or spare.
    int CountAll() const { return countAll; }
    int CountActive() const { return countAll - CountInactive(); }
    int CountInactive() const { return static_cast<int>(spares.size()); }

private:
    T CreateNew() {
        T instance = create();
        ++countAll;
        return instance;
    }

    T TakeSpare() {
        T instance = std::move(spares.back());
        spares.pop_back();
        return instance;
    }

    void Destroy(T& instance) {
        --countAll;
        if (onDestroy) {
            onDestroy(instance);
        }
    }

    CreateAction create;
    Action onGet;
    Action onRelease;
    Action onDestroy;
    bool collectionCheck;
    int maxSize;
    int countAll = 0;
    std::vector<T> spares;
};

} // namespace engine
