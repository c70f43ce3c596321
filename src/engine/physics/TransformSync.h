#pragma once

#include "engine/physics/ParentFrame.h"

#include <cstddef>
#include <vector>

namespace engine {

class PhysicsBody;
class Transform;

// Which simulated bodies read their transforms before a step: those whose transform code set since the last
// step (the body hears of it), those on rect transforms (placed by the parent's rectangle, which tells
// nobody) and every child of a parent whose frame changed. The others still stand where the last step left
// them, so reading them would change nothing.
class TransformSync {
public:
    // The body entered or is leaving the simulation.
    void Watch(PhysicsBody& body);
    void Forget(PhysicsBody& body);
    // Code set the body's transform.
    void OnSet(PhysicsBody& body);

    // The bodies to read now, in the order of `simulated`; their marks are cleared.
    const std::vector<PhysicsBody*>& TakeBodiesToRead(const std::vector<PhysicsBody*>& simulated);
    // The frame of the body's parent, as of the last `TakeBodiesToRead` or the body's entering.
    const ParentFrame& FrameOf(const PhysicsBody& body) const;

private:
    struct Parent {
        const Transform* transform;
        ParentFrame frame;
        size_t bodies; // simulated children
        bool moved;    // its frame changed at the last refresh
    };
    // Where the parent stands in `parents`; its size when it is not watched.
    size_t IndexOf(const Transform* transform) const;
    const Parent& ParentOf(const Transform* transform) const;
    void AddChild(const Transform* parent);
    void RemoveChild(const Transform* parent);
    void Mark(PhysicsBody& body);
    // Recomputes every parent's frame; returns whether any changed.
    bool RefreshParents();

    std::vector<Parent> parents;
    std::vector<PhysicsBody*> marked; // in no order
    std::vector<PhysicsBody*> toRead;
};

} // namespace engine
