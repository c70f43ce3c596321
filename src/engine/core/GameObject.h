#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class World;

// A named node of a scene: a transform, components, children and an active flag. Objects are owned by their
// world and made through `World::CreateObject`; destroy them through the world.
class GameObject {
public:
    GameObject(World& world, std::string name, bool rectTransform);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value);
    Transform& transform() const { return *ownedTransform; }
    World& world() const { return *owner; }
    Engine& engine() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    // Activating enables the components of this object and its active children; deactivating disables them.
    void SetActive(bool value);
    bool IsDestroyed() const { return destroyed; }
    // Expires when the object is destroyed; tweens, routines and subscriptions linked to it check this.
    std::weak_ptr<const void> Lifetime() const { return alive; }
    // Runs once, when the object is destroyed, after its components' OnDestroy.
    void OnDestroyed(std::function<void()> callback) { destroyCallbacks.push_back(std::move(callback)); }

    template <typename T, typename... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent: T must derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }
    template <typename T> T* GetComponent() const {
        for (auto& component : components)
            if (auto* typed = dynamic_cast<T*>(component.get()))
                return typed;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (auto& component : components)
            if (auto* typed = dynamic_cast<T*>(component.get()))
                result.push_back(typed);
        return result;
    }
    // Depth first, this object included; inactive objects only when `includeInactive`.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        VisitSubtree(includeInactive, [&](const GameObject& object) {
            for (T* component : object.GetComponents<T>())
                result.push_back(component);
            return true;
        });
        return result;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // A direct child by name (or a '/' path), or nullptr.
    GameObject* FindChild(std::string_view path) const;

private:
    friend class Transform;
    friend class World;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged(bool wasActiveInHierarchy);
    void PropagateActivation(bool active);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    // Visits this object and its descendants until `visit` returns false.
    bool VisitSubtree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    int RootIndex() const;
    void SetRootIndex(int index);
    void OnSiblingsReordered();

    World* owner;
    std::string name;
    std::unique_ptr<Transform> ownedTransform;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::function<void()>> destroyCallbacks;
    std::shared_ptr<const void> alive;
    bool activeSelf = true;
    bool destroyed = false;
    bool survivesSceneLoads = false;
};

} // namespace engine
