#pragma once

#include <string>

namespace engine {

class DiContainer;
class GameObject;
class Transform;
class World;
struct Prefab;

// Hands the container to every component of the object and its children, inactive ones included.
void InjectGameObject(DiContainer& container, GameObject& object);

// Makes a copy of the template under `parent` (nullptr: a root): built inactive, injected, then left in the
// template's active state, so that the components' hooks run only once they have their dependencies.
GameObject& Instantiate(DiContainer& container, World& world, const Prefab& prefab,
                        Transform* parent = nullptr);

} // namespace engine
