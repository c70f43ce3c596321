/*
 * Stores templates by name and hands them back by reference; registering a name again replaces its
 * template.
 */
#include "engine/core/PrefabRegistry.h"

#include "engine/core/Error.h"

namespace engine {

void PrefabRegistry::Register(Prefab prefab) {
    // Copied before the move, which may leave `prefab.name` empty and file the template under the
    // wrong key.
    std::string name = prefab.name;
    prefabs[name] = std::move(prefab);
}

const Prefab& PrefabRegistry::Get(const std::string& name) const {
    auto it = prefabs.find(name);
    if (it == prefabs.end())
        throw Error("PrefabRegistry: no template named \"" + name +
                    "\"; register it before instantiating it");
    return it->second;
}

std::vector<std::string> PrefabRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : prefabs)
        names.push_back(entry.first);
    return names;
}

} // namespace engine
