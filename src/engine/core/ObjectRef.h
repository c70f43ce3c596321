#pragma once

#include "engine/core/GameObject.h"

#include <memory>
#include <type_traits>

namespace engine {

// A non-owning reference to a scene object, or to a component or transform of one, that reads as empty once
// that object is destroyed.
template <typename T> class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(T* target) { Set(target); }

    T* Get() const { return lifetime.expired() ? nullptr : target; }
    void Set(T* value) {
        target = value;
        if (!value)
            lifetime.reset();
        else if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>)
            lifetime = value->Lifetime();
        else
            lifetime = value->gameObject().Lifetime();
    }
    bool Expired() const { return lifetime.expired(); }

private:
    T* target = nullptr;
    std::weak_ptr<const void> lifetime;
};

} // namespace engine
