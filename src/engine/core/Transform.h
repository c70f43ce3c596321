#pragma once

#include "engine/math/Vector.h"

#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Told when code sets a transform's local position, rotation or scale, or its parent (not when its ancestors
// change, nor a rect transform's anchors and sizes).
class TransformWatcher {
public:
    virtual void OnTransformSet() = 0;

protected:
    ~TransformWatcher() = default;
};

// Position, rotation and scale of a scene object relative to its parent, and the object's place in the
// hierarchy. Rotations occur about z only. World values are computed through the parent chain.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner; }

    virtual Vector3 LocalPosition() const { return localPosition; }
    virtual void SetLocalPosition(Vector3 value) {
        localPosition = value;
        Notify();
    }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value) {
        localRotation = value;
        Notify();
    }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) {
        localScale = value;
        Notify();
    }

    Vector3 Position() const { return TransformPoint({}); }
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    // The world scale as the product of the local scales up the chain.
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // A direction or offset in local space, rotated and scaled into world space (no translation).
    Vector3 TransformVector(Vector3 local) const;

    Transform* Parent() const { return parent; }
    // Moves under `newParent` (nullptr: a root); with `worldPositionStays` the world position, rotation and
    // scale are kept, otherwise the local values are.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform& GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    // One watcher at most; nullptr: none.
    void SetWatcher(TransformWatcher* value) { watcher = value; }

protected:
    void Notify() {
        if (watcher)
            watcher->OnTransformSet();
    }

private:
    friend class GameObject;
    friend class World;
    void DetachFromParent();

    GameObject* owner;
    TransformWatcher* watcher = nullptr;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
};

} // namespace engine
