/*
 * Converts between local and world space by recursing through the parent chain, and keeps parent
 * pointers and child lists in step. World values are not stored, so the setters turn a world value
 * into a local one through the parent. A root has no sibling list here; its order is handled
 * through `owner`.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

namespace engine {

// Scale, then rotation, then translation, then the parent's turn. Unrotated, with scale 2 at x 10,
// local x 3 becomes 16. `LocalPosition()` is virtual; the plain field would miss a rect
// transform's anchors.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 point = LocalRotation().Rotate(Vector3::Scale(local, localScale)) + LocalPosition();
    return parent ? parent->TransformPoint(point) : point;
}

Vector3 Transform::TransformVector(Vector3 local) const {
    Vector3 vector = localRotation.Rotate(Vector3::Scale(local, localScale));
    return parent ? parent->TransformVector(vector) : vector;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes `TransformPoint` in reverse, so the outermost parent comes first.
    Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    Vector3 unrotated = localRotation.Inverse().Rotate(inParent - LocalPosition());
    // A zero scale has no inverse; that axis gives 0 rather than infinity or NaN.
    auto divide = [](float value, float scale) { return scale == 0.0f ? 0.0f : value / scale; };
    return {divide(unrotated.x, localScale.x), divide(unrotated.y, localScale.y),
            divide(unrotated.z, localScale.z)};
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * world : world);
}

Vector3 Transform::LossyScale() const {
    return parent ? Vector3::Scale(parent->LossyScale(), localScale) : localScale;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    assert(newParent != this && (!newParent || !newParent->IsChildOf(*this)) &&
           "SetParent: a transform cannot become its own descendant");
    if (newParent == parent)
        return;
    // Read before detaching: afterwards the chain runs through the new parent.
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();
    bool wasActive = owner->ActiveInHierarchy();

    DetachFromParent();
    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    // The owner is told once the links are final, with the activity it had under the old parent.
    owner->OnParentChanged(wasActive);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        auto divide = [](float value, float scale) { return scale == 0.0f ? 0.0f : value / scale; };
        // World scale 3 under a parent scale of 2 becomes local 1.5.
        localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                      divide(worldScale.z, parentScale.z)};
    }
    // Needed even when the local values are kept, since a new parent counts as a change.
    Notify();
}

void Transform::DetachFromParent() {
    if (!parent)
        return;
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent = nullptr;
}

Transform& Transform::GetChild(int index) const {
    assert(index >= 0 && index < ChildCount() && "GetChild: index out of range, check ChildCount() first");
    return *children[static_cast<size_t>(index)];
}

int Transform::SiblingIndex() const {
    if (!parent)
        return owner->RootIndex();
    auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) {
        owner->SetRootIndex(index);
        return;
    }
    auto& siblings = parent->children;
    // Taken out before clamping, so `index` counts places among the other siblings: in A, B, C,
    // moving A to 2 gives B, C, A.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    owner->OnSiblingsReordered();
}

void Transform::SetAsLastSibling() {
    // Far above real list sizes; the clamp turns it into the last place.
    SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children) {
        if (child->owner->Name() != head)
            continue;
        if (slash == std::string_view::npos)
            return child;
        // A dead end does not stop the search: with two children named `a`, the path `a/b` tries
        // the second if the first has no `b`.
        if (Transform* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

// True for the transform itself too.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &ancestor)
            return true;
    return false;
}

} // namespace engine
