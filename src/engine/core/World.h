#pragma once

#include "engine/core/GameObject.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Owns every scene object, keeps the order of the roots and runs the components' per-frame hooks.
class World {
public:
    explicit World(Engine& engine) : owner(&engine) {}
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() const { return *owner; }

    // A new active object under `parent` (nullptr: a root), with a rectangle transform when `rect`.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr, bool rect = false);
    // Destroys the object and its children at the end of the frame.
    void Destroy(GameObject& object);
    // Destroys the object and its children now: OnDisable, then OnDestroy, then the destroy callbacks.
    void DestroyImmediate(GameObject& object);
    // Keeps a root object (and its children) when a scene replaces the loaded one.
    void DontDestroyOnLoad(GameObject& object);
    // Destroys every root that was not kept by DontDestroyOnLoad.
    void UnloadSceneObjects();
    // The first active object with that name, in hierarchy order.
    GameObject* Find(std::string_view name) const;
    const std::vector<GameObject*>& Roots() const { return roots; }
    size_t ObjectCount() const { return objects.size(); }
    // Changes whenever a component is added, starts or stops running, an object is (de)activated, renamed or
    // destroyed, or objects are reparented or reordered: what walks the tree can keep its result until then.
    std::uint64_t HierarchyVersion() const { return hierarchyVersion; }

    // Tells every running component that the app paused or resumed, or is about to quit.
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    void RunPendingStarts();
    void RunUpdate();
    void RunLateUpdate();
    void RunFixedUpdate();
    void FlushDestroyQueue();

private:
    friend class Component;
    friend class GameObject;

    enum class Hook { Update, LateUpdate, FixedUpdate };
    // A component in a hook's list, in the order components were added (its sequence outlives it, so that a
    // removed entry still sorts).
    struct Hooked {
        std::uint64_t sequence;
        Component* component;
        bool idle = false; // its Update is turned off: the pass skips it
    };
    static unsigned char UnusedBit(Hook hook);
    void Dispatch(Hook hook);
    void Broadcast(const std::function<void(Component&)>& hook);
    void AddToHooks(Component& component);
    void RemoveFromHooks(const Component& component);
    Hooked* Entry(Hook hook, const Component& component);
    void OnUpdatingChanged(const Component& component);
    void Register(Component& component);
    void QueueStart(Component& component);
    void OnParentChanged(GameObject& object);
    void OnHierarchyChanged() { ++hierarchyVersion; }
    int RootIndex(const GameObject& object) const;
    void SetRootIndex(GameObject& object, int index);
    void DisableSubtree(GameObject& object);
    void DestroySubtree(GameObject& object, std::vector<GameObject*>& freed);
    void Compact();

    Engine* owner;
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;
    std::vector<Component*> behaviours; // every component, in the order they were added
    // Per hook, the started components that may override it: a pass skips every component that never
    // started (pool spares, objects never shown) and drops those found not to override it.
    std::array<std::vector<Hooked>, 3> hooked;
    std::uint64_t nextSequence = 0;
    std::uint64_t hierarchyVersion = 0;
    std::vector<Component*> pendingStarts;
    std::vector<std::pair<GameObject*, std::weak_ptr<const void>>> destroyQueue;
    int dispatchDepth = 0;
    size_t removedBehaviours = 0;
    size_t removedHooked = 0;
};

} // namespace engine
