/*
 * Folds a chain of parent transforms into one affine map of the plane, then converts child poses
 * to world space and world positions back with it. The constructor does the whole walk and the
 * conversions only read its result, so a frame is out of date once a transform in its chain
 * changes.
 */
#include "engine/physics/ParentFrame.h"

#include "engine/core/Transform.h"

namespace engine {

namespace {

// The 2D rotation matrix of a rotation about z: cos = w^2 - z^2, sin = 2 z w.
void RotationMatrix(Quaternion q, float (&m)[2][2]) {
    // Holds for a unit quaternion with x and y zero: at 90 degrees z = w = 0.7071, giving cosine 0
    // and sine 1.
    float cosine = q.w * q.w - q.z * q.z;
    float sine = 2.0f * q.z * q.w;
    m[0][0] = cosine;
    m[0][1] = -sine;
    m[1][0] = sine;
    m[1][1] = cosine;
}

} // namespace

ParentFrame::ParentFrame(const Transform* parentTransform) : parent(parentTransform) {
    // Compose from the parent upward: each level maps x to R (S x) + T of its local values.
    for (const Transform* level = parent; level; level = level->Parent()) {
        Vector3 localScale = level->LocalScale();
        Vector3 localPosition = level->LocalPosition();
        float r[2][2];
        RotationMatrix(level->LocalRotation(), r);
        float l[2][2] = {{r[0][0] * localScale.x, r[0][1] * localScale.y},
                         {r[1][0] * localScale.x, r[1][1] * localScale.y}};
        float composed[2][2];
        // The product needs the old `linear` throughout, so it is gathered apart and copied back
        // afterwards.
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                composed[i][j] = l[i][0] * linear[0][j] + l[i][1] * linear[1][j];
        offset = Vector2(l[0][0] * offset.x + l[0][1] * offset.y, l[1][0] * offset.x + l[1][1] * offset.y) +
                 localPosition.XY();
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                linear[i][j] = composed[i][j];
        // The walk goes upward, so each further level is applied last and stands on the left.
        rotation = level->LocalRotation() * rotation;
        scale = Vector2::Scale(localScale.XY(), scale);
    }
    determinant = linear[0][0] * linear[1][1] - linear[0][1] * linear[1][0];
}

ParentFrame::Pose ParentFrame::WorldPoseOf(const Transform& child) const {
    Vector2 local = child.LocalPosition().XY();
    Vector2 world{linear[0][0] * local.x + linear[0][1] * local.y + offset.x,
                  linear[1][0] * local.x + linear[1][1] * local.y + offset.y};
    return {world, rotation * child.LocalRotation(), Vector2::Scale(scale, child.LocalScale().XY())};
}

Vector2 ParentFrame::LocalPositionOf(Vector2 world) const {
    // Solves the 2x2 system by its determinant, which must not be zero. With linear {{2, 0}, {0,
    // 4}} and offset (1, 1), world (5, 9) gives d = (4, 8) and local (2, 2).
    Vector2 d = world - offset;
    return {(linear[1][1] * d.x - linear[0][1] * d.y) / determinant,
            (linear[0][0] * d.y - linear[1][0] * d.x) / determinant};
}

} // namespace engine
