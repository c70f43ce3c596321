/*
 * Looks services up by type and id in `bindings` and makes the ones it owns on first need. A
 * lookup that matches goes through ObjectOf to Make, whose constructor call can resolve further
 * services and so come back here. Build closes the container to new bindings and makes whatever is
 * left. Teardown runs the dispose hooks but frees nothing; that is left to the destructor.
 */
#include "engine/di/DiContainer.h"

#include "engine/log/Log.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

namespace {

std::string Describe(const std::type_info& type, const std::string* id) {
    std::string text = TypeName(type);
    if (id != nullptr) {
        text += " with id \"" + *id + "\"";
    } else {
        text += " without id";
    }
    return text;
}

} // namespace

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free. It turns "N6engine5WorldE" into
    // "engine::World"; on failure the raw name is used.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

DiContainer::~DiContainer() {
    Teardown();
    // Dependents were bound after what they use, so they go first.
    while (!singles.empty()) {
        singles.pop_back();
    }
}

void DiContainer::CheckCanBind(const std::type_info& type) const {
    if (built) {
        throw Error("DiContainer: cannot bind " + TypeName(type) +
                    " after Build(); make every binding first");
    }
}

void DiContainer::AddInstance(const std::type_info& type, std::optional<std::string> id, void* object) {
    CheckCanBind(type);
    bindings.push_back(Binding{type, std::move(id), object, std::nullopt});
}

void DiContainer::Build() {
    if (built) {
        throw Error("DiContainer: Build() was already called; build a container once");
    }
    // Set before the loop below runs a constructor, so that one that tries to bind raises instead
    // of growing the lists being walked.
    built = true;
    for (std::size_t single = 0; single < singles.size(); ++single) {
        // If the first single's constructor resolves the second, the second is made inside Make(0)
        // and Make(1) returns at once; the Initialize hooks still run first, then second.
        Make(single);
    }
    for (auto& single : singles) {
        if (single.initializable != nullptr) {
            single.initializable->Initialize();
        }
    }
}

void DiContainer::Teardown() {
    if (tornDown) {
        return;
    }
    // Set first, so that a Dispose that calls Teardown again returns at once.
    tornDown = true;
    for (auto single = singles.rbegin(); single != singles.rend(); ++single) {
        if (single->disposable == nullptr) {
            continue;
        }
        try {
            single->disposable->Dispose();
        } catch (const std::exception& error) {
            Log::Error("[DiContainer]: disposing {} failed: {}", single->typeName, error.what());
        } catch (...) {
            Log::Error("[DiContainer]: disposing {} failed with an unknown error", single->typeName);
        }
    }
}

void DiContainer::Make(std::size_t single) {
    if (singles[single].object) {
        return;
    }
    if (singles[single].making) {
        throw Error("DiContainer: " + singles[single].typeName +
                    " depends on itself through the services its constructor resolves; break the cycle");
    }
    singles[single].making = true;
    // A copy: the constructor may resolve other singles, and nothing it does may move this function.
    const auto make = singles[single].make;
    try {
        make();
    } catch (...) {
        // Cleared on failure too, so that a later resolve tries again rather than reporting a
        // cycle.
        singles[single].making = false;
        throw;
    }
    singles[single].making = false;
}

void* DiContainer::ObjectOf(std::size_t binding) {
    if (const auto single = bindings[binding].single) {
        Make(*single);
    }
    // Read after Make, which fills it in, and by index again, since a constructor run before Build
    // may bind more and move the vector.
    return bindings[binding].object;
}

void* DiContainer::Find(const std::type_info& type, const std::string* id, bool required) {
    std::optional<std::size_t> match;
    int count = 0;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const bool idMatches = id != nullptr ? bindings[i].id == *id : !bindings[i].id.has_value();
        if (bindings[i].type == type && idMatches) {
            match = match ? match : i;
            ++count;
        }
    }
    // Raised even when `required` is false: TryResolve returns nullptr for no binding, not for
    // two.
    if (count > 1) {
        throw Error("DiContainer: " + std::to_string(count) + " bindings of " + Describe(type, id) +
                    "; give them distinct ids or use ResolveAll");
    }
    if (!match) {
        if (!required) {
            return nullptr;
        }
        throw Error("DiContainer: nothing is bound to " + Describe(type, id) +
                    "; bind it with BindInstance or BindSingle before resolving it");
    }
    return ObjectOf(*match);
}

std::vector<void*> DiContainer::FindAll(const std::type_info& type) {
    // Indices are collected before anything is made, since ObjectOf can run constructors that add
    // bindings.
    std::vector<std::size_t> matches;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].type == type && !bindings[i].id) {
            matches.push_back(i);
        }
    }
    std::vector<void*> objects;
    for (std::size_t i : matches) {
        objects.push_back(ObjectOf(i));
    }
    return objects;
}

} // namespace engine
