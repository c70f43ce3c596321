/*
 * Owns the scene objects and drives their components through start, update and destruction. A
 * component is registered, queued for its start, then entered in the hook lists that `Dispatch`
 * walks. Destruction is immediate or queued until `FlushDestroyQueue`. Component lists are walked
 * by index while callbacks may destroy things, so removal only nulls entries; `Compact` erases
 * them once `dispatchDepth` is back to 0.
 */
#include "engine/core/World.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cassert>

namespace engine {

World::~World() {
    auto remaining = roots;
    for (GameObject* root : remaining)
        DestroyImmediate(*root);
}

GameObject& World::CreateObject(std::string name, Transform* parent, bool rect) {
    auto object = std::make_unique<GameObject>(*this, std::move(name), rect);
    GameObject& created = *object;
    objects.emplace(&created, std::move(object));
    // SetParent returns early for an unchanged null parent, so a new root has to be added to
    // `roots` here.
    if (parent)
        created.transform().SetParent(parent, false);
    else
        roots.push_back(&created);
    return created;
}

// The lifetime handle goes along with the pointer so that the flush can skip an object that was
// queued twice or died earlier.
void World::Destroy(GameObject& object) {
    if (!object.IsDestroyed())
        destroyQueue.emplace_back(&object, object.Lifetime());
}

void World::DestroyImmediate(GameObject& object) {
    if (object.destroyed)
        return;
    OnHierarchyChanged();
    // The whole subtree is deactivated before the first `OnDestroy` runs. Memory is released last,
    // because the steps between still use the objects.
    DisableSubtree(object);
    std::vector<GameObject*> freed;
    DestroySubtree(object, freed);
    object.transform().DetachFromParent();
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    for (GameObject* gone : freed)
        objects.erase(gone);
    if (dispatchDepth == 0)
        Compact();
}

void World::DisableSubtree(GameObject& object) {
    if (object.ActiveInHierarchy())
        for (auto& component : object.components)
            object.DeactivateComponent(*component);
    auto children = object.transform().Children();
    for (Transform* child : children)
        DisableSubtree(child->gameObject());
}

void World::DestroySubtree(GameObject& object, std::vector<GameObject*>& freed) {
    // Set before the callbacks, so a nested `DestroyImmediate` on this object returns at once.
    object.destroyed = true;
    for (auto& component : object.components) {
        component->destroyed = true;
        if (component->awoken)
            component->OnDestroy();
    }
    auto callbacks = std::move(object.destroyCallbacks);
    for (auto& callback : callbacks)
        callback();
    auto children = object.transform().Children();
    for (Transform* child : children)
        DestroySubtree(child->gameObject(), freed);
    for (auto& component : object.components) {
        // Nulled in place: erasing would shift entries under a loop that is walking these lists by
        // index.
        std::replace(behaviours.begin(), behaviours.end(), component.get(), static_cast<Component*>(nullptr));
        std::replace(pendingStarts.begin(), pendingStarts.end(), component.get(),
                     static_cast<Component*>(nullptr));
        RemoveFromHooks(*component);
        ++removedBehaviours;
    }
    object.alive.reset();
    freed.push_back(&object);
}

// The mark is read on roots only: it carries the whole subtree, and an object later moved under
// another root follows that root.
void World::DontDestroyOnLoad(GameObject& object) {
    assert(object.transform().Parent() == nullptr &&
           "DontDestroyOnLoad: only root objects can survive scene loads");
    object.survivesSceneLoads = true;
}

void World::UnloadSceneObjects() {
    auto current = roots;
    for (GameObject* root : current)
        if (!root->survivesSceneLoads)
            DestroyImmediate(*root);
}

GameObject* World::Find(std::string_view name) const {
    for (GameObject* root : roots) {
        GameObject* found = nullptr;
        root->VisitSubtree(false, [&](const GameObject& object) {
            if (object.Name() == name)
                found = const_cast<GameObject*>(&object);
            return found == nullptr;
        });
        if (found)
            return found;
    }
    return nullptr;
}

void World::Register(Component& component) {
    // Rising numbers fix the call order: hook lists are sorted by them, so components run in order
    // of registration, not of start.
    component.sequence = nextSequence++;
    behaviours.push_back(&component);
}

unsigned char World::UnusedBit(Hook hook) {
    switch (hook) {
    case Hook::Update:
        return Component::updateBit;
    case Hook::LateUpdate:
        return Component::lateUpdateBit;
    case Hook::FixedUpdate:
        break;
    }
    return Component::fixedUpdateBit;
}

void World::AddToHooks(Component& component) {
    for (Hook hook : {Hook::Update, Hook::LateUpdate, Hook::FixedUpdate}) {
        if (component.unusedHooks & UnusedBit(hook))
            continue;
        auto& list = hooked[static_cast<size_t>(hook)];
        // With 3 and 7 in the list, a component numbered 5 lands between them, however late it
        // starts.
        auto at = std::upper_bound(list.begin(), list.end(), component.sequence,
                                   [](std::uint64_t sequence, const Hooked& entry) {
                                       return sequence < entry.sequence;
                                   });
        list.insert(at, {component.sequence, &component, hook == Hook::Update && !component.updating});
    }
}

// Binary search works because a removed entry keeps its `sequence` and loses only its pointer; it
// then no longer matches and gives null. The result points into the list, so an insertion or
// erasure can invalidate it.
World::Hooked* World::Entry(Hook hook, const Component& component) {
    auto& list = hooked[static_cast<size_t>(hook)];
    auto at = std::lower_bound(list.begin(), list.end(), component.sequence,
                               [](const Hooked& entry, std::uint64_t sequence) { return entry.sequence < sequence; });
    return at != list.end() && at->component == &component ? &*at : nullptr;
}

void World::RemoveFromHooks(const Component& component) {
    if (!component.started)
        return;
    for (Hook hook : {Hook::Update, Hook::LateUpdate, Hook::FixedUpdate})
        if (Hooked* entry = Entry(hook, component)) {
            entry->component = nullptr;
            ++removedHooked;
        }
}

void World::OnUpdatingChanged(const Component& component) {
    if (Hooked* entry = component.started ? Entry(Hook::Update, component) : nullptr)
        entry->idle = !component.updating;
}

void World::QueueStart(Component& component) {
    pendingStarts.push_back(&component);
}

void World::RunPendingStarts() {
    ++dispatchDepth;
    // Walked by index and cleared at the end: a Start may queue more starts, which run in this pass, or
    // destroy objects whose entries are still ahead, which their destruction clears.
    for (size_t i = 0; i < pendingStarts.size(); ++i) {
        Component* component = pendingStarts[i];
        // An entry that is not running is dropped by the final clear and must be queued again to
        // start.
        if (!component || component->started || !component->running)
            continue;
        // Set before the call, so a second entry for the component is skipped.
        component->started = true;
        std::weak_ptr<const void> alive = component->Lifetime();
        component->Start();
        // Start may have freed the component, so the handle is tested before the pointer is read.
        if (!alive.expired() && !component->destroyed)
            AddToHooks(*component);
    }
    pendingStarts.clear();
    --dispatchDepth;
}

void World::Dispatch(Hook hook) {
    ++dispatchDepth;
    auto& list = hooked[static_cast<size_t>(hook)];
    const unsigned char bit = UnusedBit(hook);
    size_t count = list.size(); // components started during the pass wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        // Read from the list at each step, as an earlier call may have destroyed this component
        // and nulled its entry.
        Component* component = list[i].component;
        if (!component || list[i].idle || !component->running)
            continue;
        switch (hook) {
        case Hook::Update:
            component->Update();
            break;
        case Hook::LateUpdate:
            component->LateUpdate();
            break;
        case Hook::FixedUpdate:
            component->FixedUpdate();
            break;
        }
        // The base hook marks itself unused: the component leaves this list (unless the call destroyed it).
        if (list[i].component && (component->unusedHooks & bit)) {
            // Nulled, not erased, to keep the indexes of this pass. The test above reads the entry
            // before `unusedHooks`, since the call may have freed the component.
            list[i].component = nullptr;
            ++removedHooked;
        }
    }
    --dispatchDepth;
}

// Reaches running components even if their start is still due, unlike `Dispatch`; those registered
// during the pass are left out by the fixed count.
void World::Broadcast(const std::function<void(Component&)>& hook) {
    ++dispatchDepth;
    size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* component = behaviours[i]; component && component->running)
            hook(*component);
    --dispatchDepth;
}

void World::BroadcastApplicationPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::BroadcastApplicationQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void World::RunUpdate() {
    Dispatch(Hook::Update);
}
void World::RunLateUpdate() {
    Dispatch(Hook::LateUpdate);
}
void World::RunFixedUpdate() {
    Dispatch(Hook::FixedUpdate);
}

void World::FlushDestroyQueue() {
    // Destroying can queue more objects, so rounds go on until none are left. Each works on a
    // batch moved out, as `destroyQueue` may grow meanwhile.
    while (!destroyQueue.empty()) {
        auto queue = std::move(destroyQueue);
        destroyQueue.clear();
        for (auto& [object, lifetime] : queue)
            if (!lifetime.expired())
                DestroyImmediate(*object);
    }
    // Also picks up entries nulled during dispatch, when compaction was put off.
    Compact();
}

void World::Compact() {
    if (dispatchDepth > 0)
        return;
    // The counts only tell whether a sweep is needed; erasing keeps the order, on which the binary
    // searches in the hook lists depend.
    if (removedBehaviours > 0) {
        behaviours.erase(std::remove(behaviours.begin(), behaviours.end(), nullptr), behaviours.end());
        removedBehaviours = 0;
    }
    if (removedHooked > 0) {
        for (auto& list : hooked)
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [](const Hooked& entry) { return entry.component == nullptr; }),
                       list.end());
        removedHooked = 0;
    }
}

void World::OnParentChanged(GameObject& object) {
    OnHierarchyChanged();
    // Reads the new parent, so the links must be updated before this call. An object that became a
    // root goes last.
    bool isRoot = object.transform().Parent() == nullptr;
    auto it = std::find(roots.begin(), roots.end(), &object);
    if (isRoot && it == roots.end())
        roots.push_back(&object);
    else if (!isRoot && it != roots.end())
        roots.erase(it);
}

int World::RootIndex(const GameObject& object) const {
    auto it = std::find(roots.begin(), roots.end(), &object);
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

void World::SetRootIndex(GameObject& object, int index) {
    auto it = std::find(roots.begin(), roots.end(), &object);
    if (it == roots.end())
        return;
    // Removed before clamping, so `index` is a place among the other roots; a value past the end
    // means last, one below 0 first.
    roots.erase(it);
    OnHierarchyChanged();
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, &object);
}

} // namespace engine
