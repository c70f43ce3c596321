#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Transform;

// Where a parent transform (nullptr: the world) puts its children, as one map of the xy plane: computed once
// by walking the parent chain, then shared by every child of that parent. Only rotations about z count, as
// only those occur. Physics reads and writes the poses of many siblings through it each step.
class ParentFrame {
public:
    explicit ParentFrame(const Transform* parent);

    const Transform* Parent() const { return parent; }
    bool operator==(const ParentFrame&) const = default;

    struct Pose {
        Vector2 position;    // world units
        Quaternion rotation; // world rotation
        Vector2 scale;       // lossy x and y scale
    };
    // The world pose of `child`, a child of the parent.
    Pose WorldPoseOf(const Transform& child) const;

    // False when the parent chain scales x or y to nothing; the local values below are then meaningless.
    bool Invertible() const { return determinant != 0.0f; }
    Vector2 LocalPositionOf(Vector2 world) const;
    Quaternion LocalRotationOf(Quaternion world) const { return rotation.Inverse() * world; }

private:
    const Transform* parent;
    // world = linear * local + offset, in the xy plane
    float linear[2][2] = {{1.0f, 0.0f}, {0.0f, 1.0f}};
    Vector2 offset;
    float determinant = 1.0f;
    Quaternion rotation;
    Vector2 scale{1.0f, 1.0f};
};

} // namespace engine
