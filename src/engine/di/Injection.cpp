/*
 * Gives each component of an object tree the container, parents before children, and builds prefab
 * copies around that walk.
 */
#include "engine/di/Injection.h"

#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/World.h"

namespace engine {

void InjectGameObject(DiContainer& container, GameObject& object) {
    for (const auto& component : object.Components())
        component->Inject(container);
    for (Transform* child : object.transform().Children())
        InjectGameObject(container, child->gameObject());
}

GameObject& Instantiate(DiContainer& container, World& world, const Prefab& prefab, Transform* parent) {
    GameObject& object = world.CreateObject(prefab.name, parent, prefab.rect);
    // CreateObject returns an active object, so it is switched off before `build` adds components;
    // otherwise their hooks could run before Inject.
    object.SetActive(false);
    prefab.build(object);
    InjectGameObject(container, object);
    object.SetActive(prefab.active);
    return object;
}

} // namespace engine
