/*
 * Decides which simulated bodies must read their transforms before a step, so that the rest can be
 * skipped. Bodies collect in `marked` when their transform is set, while `parents` holds one
 * counted entry for each distinct parent, with its last known frame. `TakeBodiesToRead` refreshes
 * those frames, merges both sources into `toRead` and resets the marks. A body has to be watched
 * before its frame is asked for, and forgotten before its record goes away, since raw pointers are
 * kept.
 */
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

// The flag on the body keeps `marked` free of duplicates without a search, so flag and list must
// change together.
void TransformSync::Mark(PhysicsBody& body) {
    if (body.marked)
        return;
    body.marked = true;
    marked.push_back(&body);
}

// The result refers to a member that the next call overwrites.
const std::vector<PhysicsBody*>& TransformSync::TakeBodiesToRead(const std::vector<PhysicsBody*>& simulated) {
    toRead.clear();
    if (RefreshParents()) {
        // A moved parent affects children that carry no mark, so the whole list is walked, which
        // also gives the right order.
        for (PhysicsBody* body : simulated)
            if (body->marked || ParentOf(body->watchedParent).moved)
                toRead.push_back(body);
    } else {
        // No parent moved, so the marks alone suffice; they were added in any order and are sorted
        // back into simulation order.
        toRead = marked;
        std::sort(toRead.begin(), toRead.end(), [](const PhysicsBody* a, const PhysicsBody* b) {
            return a->simulatedIndex < b->simulatedIndex;
        });
    }
    // Rect bodies keep their mark and stay in the list, so they are read before every step.
    std::erase_if(marked, [](PhysicsBody* body) {
        body->marked = body->onRect;
        return !body->marked;
    });
    return toRead;
}

const ParentFrame& TransformSync::FrameOf(const PhysicsBody& body) const {
    return ParentOf(body.watchedParent).frame;
}

size_t TransformSync::IndexOf(const Transform* transform) const {
    auto found = std::find_if(parents.begin(), parents.end(),
                              [&](const Parent& parent) { return parent.transform == transform; });
    return static_cast<size_t>(found - parents.begin());
}

const TransformSync::Parent& TransformSync::ParentOf(const Transform* transform) const {
    const size_t index = IndexOf(transform);
    assert(index < parents.size() && "TransformSync: the parent of a simulated body is watched");
    return parents[index];
}

void TransformSync::AddChild(const Transform* parent) {
    if (const size_t index = IndexOf(parent); index < parents.size())
        ++parents[index].bodies;
    else
        parents.push_back({parent, ParentFrame(parent), 1, false});
}

void TransformSync::RemoveChild(const Transform* parent) {
    const size_t index = IndexOf(parent);
    assert(index < parents.size() && "TransformSync: the body's parent is watched");
    if (--parents[index].bodies == 0) {
        // The last entry fills the gap, so an index into `parents` does not outlast a removal.
        parents[index] = parents.back();
        parents.pop_back();
    }
}

bool TransformSync::RefreshParents() {
    bool any = false;
    for (Parent& parent : parents) {
        // Frames are compared by value, so a parent set to the pose it already had does not count
        // as moved. The flag is rewritten on each refresh.
        ParentFrame now(parent.transform);
        parent.moved = !(now == parent.frame);
        if (parent.moved)
            parent.frame = now;
        any |= parent.moved;
    }
    return any;
}

} // namespace engine
