#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A template of a scene object built in code: `build` adds the components and children to a fresh root named
// after the template. `active` is the state the copy is left in; `rect` gives the root a rectangle
// transform, for templates of user-interface parts.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
    bool active = true;
    bool rect = false;
};

// The templates of the program by name; objects are made from them through `Instantiate`
// (engine/di/Injection.h), which also injects their components.
class PrefabRegistry {
public:
    void Register(Prefab prefab);
    bool Contains(const std::string& name) const { return prefabs.count(name) > 0; }
    // Every registered name, in alphabetical order.
    std::vector<std::string> Names() const;
    // Raises engine::Error for a name nobody registered.
    const Prefab& Get(const std::string& name) const;

private:
    std::map<std::string, Prefab> prefabs;
};

} // namespace engine
