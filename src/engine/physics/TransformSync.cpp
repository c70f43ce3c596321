#include "engine/physics/TransformSync.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsBody.h"

#include <algorithm>
#include <cassert>

namespace engine {

void TransformSync::Watch(PhysicsBody& body) {
    body.watchedParent = body.ObjectTransform().Parent();
    AddChild(body.watchedParent);
    if (body.onRect)
        Mark(body);
}

void TransformSync::Forget(PhysicsBody& body) {
    RemoveChild(body.watchedParent);
    body.watchedParent = nullptr;
    if (body.marked) {
        std::erase(marked, &body);
        body.marked = false;
    }
}

void TransformSync::OnSet(PhysicsBody& body) {
    // Followed at once: the old parent may be destroyed before the next step.
    if (const Transform* parent = body.ObjectTransform().Parent(); parent != body.watchedParent) {
        RemoveChild(body.watchedParent);
        AddChild(parent);
        body.watchedParent = parent;
    }
    Mark(body);
}

void TransformSync::Mark(PhysicsBody& body) {
    if (body.marked)
        return;
    body.marked = true;
    marked.push_back(&body);
}

const std::vector<PhysicsBody*>& TransformSync::TakeBodiesToRead(const std::vector<PhysicsBody*>& simulated) {
    toRead.clear();
    if (RefreshParents()) {
        for (PhysicsBody* body : simulated)
            if (body->marked || ParentOf(body->watchedParent).moved)
                toRead.push_back(body);
    } else {
        toRead = marked;
        std::sort(toRead.begin(), toRead.end(), [](const PhysicsBody* a, const PhysicsBody* b) {
            return a->simulatedIndex < b->simulatedIndex;
        });
    }
    std::erase_if(marked, [](PhysicsBody* body) {
        body->marked = body->onRect;
        return !body->marked;
    });
    return toRead;
}

const ParentFrame& TransformSync::FrameOf(const PhysicsBody& body) const {
    return ParentOf(body.watchedParent).frame;
}

const TransformSync::Parent& TransformSync::ParentOf(const Transform* transform) const {
    auto found = std::find_if(parents.begin(), parents.end(),
                              [&](const Parent& parent) { return parent.transform == transform; });
    assert(found != parents.end() && "TransformSync: the parent of a simulated body is watched");
    return *found;
}

void TransformSync::AddChild(const Transform* parent) {
    for (Parent& watched : parents)
        if (watched.transform == parent) {
            ++watched.bodies;
            return;
        }
    parents.push_back({parent, ParentFrame(parent), 1, false});
}

void TransformSync::RemoveChild(const Transform* parent) {
    auto found = std::find_if(parents.begin(), parents.end(),
                              [&](const Parent& watched) { return watched.transform == parent; });
    assert(found != parents.end() && "TransformSync: the body's parent is watched");
    if (--found->bodies == 0) {
        *found = parents.back();
        parents.pop_back();
    }
}

bool TransformSync::RefreshParents() {
    bool any = false;
    for (Parent& parent : parents) {
        ParentFrame now(parent.transform);
        parent.moved = !(now == parent.frame);
        if (parent.moved)
            parent.frame = now;
        any |= parent.moved;
    }
    return any;
}

} // namespace engine
