#pragma once

#include "engine/core/Error.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// Run by the container once every eager service exists, in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Run by the container at teardown, in reverse binding order.
class IDisposableService {
public:
    virtual ~IDisposableService() = default;
    virtual void Dispose() = 0;
};

// The dependency-injection container: bindings of types (optionally with an id) to instances made
// elsewhere (not owned) or to single services it makes and owns. Main thread only.
//
// A single is made as `T(DiContainer&)` when T has that constructor, else `T()`. `Build` makes every
// single in binding order (one resolved earlier, from an earlier constructor, is made then), then runs
// the singles' initialise hooks in binding order. `Teardown`, or the destructor, runs their dispose
// hooks once, in reverse binding order. Instance bindings never get hooks: the container does not
// manage their life.
class DiContainer {
public:
    DiContainer() = default;
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    template <typename T> void BindInstance(T& instance) { AddInstance(typeid(T), std::nullopt, &instance); }
    template <typename T> void BindInstance(T& instance, std::string id) {
        AddInstance(typeid(T), std::move(id), &instance);
    }

    // Binds a new T, made by the container, as T and as each of `Interfaces`.
    template <typename T, typename... Interfaces> void BindSingle();

    // The one binding of T without id; raises engine::Error when there is none or more than one.
    template <typename T> T& Resolve() { return *static_cast<T*>(Find(typeid(T), nullptr, true)); }
    // The one binding of T with `id`.
    template <typename T> T& Resolve(const std::string& id) {
        return *static_cast<T*>(Find(typeid(T), &id, true));
    }
    // As Resolve, but nullptr when T is not bound without id.
    template <typename T> T* TryResolve() { return static_cast<T*>(Find(typeid(T), nullptr, false)); }
    // Every binding of T without id, in binding order.
    template <typename T> std::vector<T*> ResolveAll();

    void Build();
    void Teardown();

private:
    struct Binding {
        std::type_index type;
        std::optional<std::string> id;
        void* object = nullptr;            // as the bound type; null until the single is made
        std::optional<std::size_t> single; // index into `singles`, for a single's bindings
    };

    struct Single {
        std::string typeName;
        std::function<void()> make; // makes `object` and fills its bindings and hooks
        std::shared_ptr<void> object;
        IInitializable* initializable = nullptr;
        IDisposableService* disposable = nullptr;
        bool making = false;
    };

    void AddInstance(const std::type_info& type, std::optional<std::string> id, void* object);
    void CheckCanBind(const std::type_info& type) const;
    void* Find(const std::type_info& type, const std::string* id, bool required);
    std::vector<void*> FindAll(const std::type_info& type);
    void* ObjectOf(std::size_t binding); // makes the single behind it first when needed
    void Make(std::size_t single);

    std::vector<Binding> bindings;
    std::vector<Single> singles;
    bool built = false;
    bool tornDown = false;
};

// Readable name of a type for messages.
std::string TypeName(const std::type_info& type);

template <typename T, typename... Interfaces> void DiContainer::BindSingle() {
    static_assert((std::is_base_of_v<Interfaces, T> && ...),
                  "BindSingle<T, Interfaces...>: list only public base classes of T as interfaces");
    static_assert(std::is_constructible_v<T, DiContainer&> || std::is_default_constructible_v<T>,
                  "BindSingle<T>: give T a constructor T(DiContainer&) or a default constructor");
    CheckCanBind(typeid(T));
    const std::size_t single = singles.size();
    const std::size_t first = bindings.size();
    bindings.push_back(Binding{typeid(T), std::nullopt, nullptr, single});
    (bindings.push_back(Binding{typeid(Interfaces), std::nullopt, nullptr, single}), ...);

    Single entry;
    entry.typeName = TypeName(typeid(T));
    entry.make = [this, single, first] {
        std::shared_ptr<T> object;
        if constexpr (std::is_constructible_v<T, DiContainer&>) {
            object = std::make_shared<T>(*this);
        } else {
            object = std::make_shared<T>();
        }
        T* raw = object.get();
        std::size_t next = first;
        bindings[next++].object = static_cast<void*>(raw);
        ((bindings[next++].object = static_cast<void*>(static_cast<Interfaces*>(raw))), ...);
        Single& made = singles[single];
        if constexpr (std::is_base_of_v<IInitializable, T>) {
            made.initializable = raw;
        }
        if constexpr (std::is_base_of_v<IDisposableService, T>) {
            made.disposable = raw;
        }
        made.object = std::move(object);
    };
    singles.push_back(std::move(entry));
}

template <typename T> std::vector<T*> DiContainer::ResolveAll() {
    std::vector<T*> result;
    for (void* object : FindAll(typeid(T))) {
        result.push_back(static_cast<T*>(object));
    }
    return result;
}

} // namespace engine
