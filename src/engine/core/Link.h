#pragma once

#include <memory>

namespace engine {

// The life of the object a tween, timer or routine belongs to: none at all, or an object that may have gone.
// Work whose link has expired is dropped silently.
class Link {
public:
    Link() = default;
    // An empty pointer links to nothing; a pointer to an object that is already gone is expired at once.
    Link(std::weak_ptr<const void> object) : linked(!IsEmpty(object)), object(std::move(object)) {}

    bool IsLinked() const { return linked; }
    bool Expired() const { return linked && object.expired(); }

private:
    static bool IsEmpty(const std::weak_ptr<const void>& object) {
        std::weak_ptr<const void> none;
        return !object.owner_before(none) && !none.owner_before(object);
    }

    bool linked = false;
    std::weak_ptr<const void> object;
};

} // namespace engine
